/*
 * Checks the Chinese names that ConsoleNames gives to equipment, props and currency amounts.
 * Before each test the fixture loads the shipped JSON tables into the ConfigManager singleton, and
 * afterwards it drops the singleton and the scene world, so no state carries over. The equipment
 * test puts real table rows into value objects, the wallet test builds small scene trees, and both
 * compare whole strings, so a row renamed in the tables fails them too.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "config/ConfigManager.h"
#include "console/ConsoleNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "progression/equip/EquipVo.h"
#include "progression/equip/PropVo.h"
#include "platform/scene/MainLoop.h"

using game::ConsoleNames;

namespace {
// The shipped design tables.
class ConsoleNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string folder = std::string(GAME_SOURCE_DIR) + "/data/AssetBundles/Android/config/tables/json/";
        // A table that cannot be opened reads as empty input, on which parse throws, so the test
        // fails in set-up instead of running on half a configuration.
        game::ConfigManager::Instance().PrepareTables(
            [&](const std::string& file) { return nlohmann::json::parse(std::ifstream(folder + file + ".json")); });
    }
    void TearDown() override {
        game::ConfigManager::ResetInstance();
        platform::MainLoop::ResetWorld();
    }
    static const game::Tables& Tables() { return *game::ConfigManager::Instance().tables; }
};
}  // namespace

TEST_F(ConsoleNamesTest, EquipmentIsNamedWithItsSlotAndQualityAndOnAChestResultWithLevelAndStars) {
    struct Case {
        int id, level, stars;
        const char *inBag, *inChest;
    };
    // The star row is five wide and filled from the left: 2 gives ★★☆☆☆, and 0 still gives five
    // empty stars for item 133. Items 100 and 171 show no star row, although 171 is given one
    // star.
    for (const Case& c : {Case{100, 0, 0, "旧皮头盔 头盔 普通", "旧皮头盔 头盔 普通 Lv.0"},
                          Case{114, 3, 2, "星辉护手 手套 传说", "星辉护手 手套 传说 Lv.3 ★★☆☆☆"},
                          Case{133, 1, 0, "龙鳞战靴 鞋子 史诗", "龙鳞战靴 鞋子 史诗 Lv.1 ☆☆☆☆☆"},
                          Case{152, 2, 5, "秘银指环 戒指 优秀", "秘银指环 戒指 优秀 Lv.2 ★★★★★"},
                          Case{171, 0, 1, "精铁护符 副手 精良", "精铁护符 副手 精良 Lv.0"}}) {
        game::EquipVo item;
        item.configData = Tables().TbEquip().Get(c.id);
        // Stops here when the id has no row, because the name below is built from it.
        ASSERT_TRUE(item.configData) << c.id;
        item.intensifyLv = c.level;
        item.PassiveSkillLv = c.stars;
        EXPECT_EQ(ConsoleNames::OfEquip(item, false), c.inBag);
        EXPECT_EQ(ConsoleNames::OfEquip(item, true), c.inChest);
    }
    game::PropVo stone;
    stone.configData = Tables().TbProp().Get(1);
    EXPECT_EQ(ConsoleNames::OfProp(stone), "淬火石 普通");
}

TEST_F(ConsoleNamesTest, WalletRowsAndPricesAreNamedForTheirCurrencyAndOtherTextsKeepTheirForm) {
    struct Case {
        const char *row, *text, *named;
    };
    // The parent's object name picks the currency, and the amount itself stays out of the name.
    // "Content" with "1000" shows that a number alone is not enough.
    for (const Case& c : {Case{"Stats_Gold", "10000", "金币"}, Case{"Stats_Gem", "1000", "钻石"},
                          Case{"Stats_Energe", "200/200", "体力"}, Case{"RewardGold", "2000", "金币"},
                          Case{"RewardGem", "30", "钻石"}, Case{"RewardPower", "5", "体力"},
                          Case{"Button_Gold", "金币十连", ""},  // a label, no amount
                          Case{"Stats_Level", "12", ""}, Case{"Power", "2", ""},  // a cost in a skill cell
                          Case{"Content", "1000", ""}}) {
        auto* row = platform::SceneObject::Create(c.row);
        auto* amount = platform::SceneObject::Create("Text", row);
        amount->AddComponent<platform::Text>()->text = c.text;
        EXPECT_EQ(ConsoleNames::Of(*amount), c.named) << c.row;
        EXPECT_EQ(ConsoleNames::Of(*row), "") << c.row;  // the row itself is no text
    }
}
