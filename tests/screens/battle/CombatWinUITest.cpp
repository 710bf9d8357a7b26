#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "config/tables/Tables.h"
#include "progression/manager/PlayerManager.h"
#include "screens/battle/BattleScreenFixture.h"
#include "screens/battle/CombatUI.h"
#include "screens/battle/CombatWinUI.h"
#include "screens/rewards/Rewards.h"
#include "platform/sdk/SdkAnswers.h"
#include "progression/unlock/StartupManager.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Alert.h"

using game::CombatWinUI;

namespace screentest {
namespace {

constexpr const char* kNoRoom = "没有足够的背包空间，请先清理背包~";

class CombatWinUITest : public BattleScreenTest {
protected:
    game::PlayerVo& player() { return run().player(); }
    std::shared_ptr<game::StageUnitVo> UnitRecord(int unitId) {
        return run().players().GetStageUnitVo(false, kStage, unitId);
    }
    int PropCount(int id) {
        auto stack = run().equip().GetPropVoInBag(id);
        return stack ? stack->count : 0;
    }
    void FillEquipmentBag() {
        while (run().equip().HasBagSpaceEnough(1)) run().LootInBag(run().EquipId(game::EquipType::Helmet, 0));
    }
    void ClaimWithVideo(bool plainFirst);
    static bool Active(const platform::Component* element) { return element && element->gameObject()->ActiveInHierarchy(); }
};

}  // namespace

// The first unit's win: three stars recorded, the loot and the experience before the award, the
// award credited half a second later; the claim credits the loot once and counts down 3-2-1 to the
// next unit's battle.
TEST_F(CombatWinUITest, AWinShowsStarsLootAndExperienceAndTheClaimLeadsToTheNextUnit) {
    StartStageBattle(1);
    const int64_t gold = player().Gold();
    const int power = player().Power();
    WinBattle();
    auto screen = Showing<CombatWinUI>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(UnitRecord(1), nullptr);
    EXPECT_EQ(UnitRecord(1)->Star, 3);
    for (auto* star : {screen->comps->FxStar0, screen->comps->FxStar1, screen->comps->FxStar2})
        EXPECT_TRUE(Active(star));
    EXPECT_EQ(TextOf("RewardGold/txtGold"), "360");
    EXPECT_EQ(Seen("RewardItems/RewardItem").empty(), false) << "a cell for the props";
    EXPECT_EQ(TextOf("Exp_Bar/Text_Exp"), "0/112");
    EXPECT_EQ(TextOf("Level_Frame/Text_Level"), "1");
    Run(0.5f);
    EXPECT_EQ(TextOf("Exp_Bar/Text_Exp"), "42/112");
    EXPECT_EQ(player().CurrentExp(), 42) << "credited by the screen, once";

    Tap("Layer0/Button_Claim");
    EXPECT_FALSE(IsSeen("Layer0/Button_Claim"));
    ASSERT_EQ(TextOf("Layer1/Countown"), "3");
    EXPECT_EQ(TextOf("Layer1/NextTips"), "自动跳转下一关卡继续战斗...");
    EXPECT_EQ(PropCount(1), 2);
    EXPECT_TRUE(UnitRecord(1)->LootPicked);
    Run(1);
    EXPECT_EQ(TextOf("Layer1/Countown"), "2");
    Run(1);
    EXPECT_EQ(TextOf("Layer1/Countown"), "1");
    EXPECT_EQ(player().Gold(), gold + 360) << "the wallet icons have landed";
    ASSERT_TRUE(RunUntil([&] { return !screen->isShowing(); }, 3));
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 10)) << "the next unit's battle";
    EXPECT_EQ(game::PlayerManager::Instance().CurrentStageUnit->Id, 2);
    EXPECT_EQ(player().Power(), power - 5) << "the next unit's power";
    EXPECT_EQ(TextOf("TitleBg/StageText"), "青石古道-溪边伏击");
}

// The bar before and after the award: within the level, and across a level-up.
TEST_F(CombatWinUITest, TheExperienceBarFillsWithinTheLevelAndAcrossALevelUp) {
    struct Case {
        int before;
        float barAfter;
        const char* textAfter;
        const char* level;
    };
    for (const Case& c : {Case{0, 42.0f / 112, "42/112", "1"}, Case{100, 30.0f / 248, "30/248", "2"}}) {
        SCOPED_TRACE(c.before);
        player().RoleVo->Exp = c.before;
        StartStageBattle(1);
        WinBattle();
        auto screen = Showing<CombatWinUI>();
        ASSERT_NE(screen, nullptr);
        Run(2);
        EXPECT_NEAR(screen->comps->Exp_Bar->value(), c.barAfter, 0.01f);
        EXPECT_EQ(TextOf("Exp_Bar/Text_Exp"), c.textAfter);
        EXPECT_EQ(TextOf("Level_Frame/Text_Level"), c.level);
        Tap("Layer0/Button_Exit");
        ASSERT_TRUE(RunUntil([&] { return !Stage(); }, 5));
        player().RoleVo->Exp = 0;
    }
}

// A full bag refuses the claim and grants nothing; the unit's record says its loot is not taken
// and the screen carries on, so the loot is not offered a second time here.
TEST_F(CombatWinUITest, AClaimRefusedForAFullBagGrantsNothingAndIsNotOfferedAgain) {
    StartStageBattle(2);  // its loot holds an item of a random colour
    FillEquipmentBag();
    const int64_t gold = player().Gold();
    const int items = static_cast<int>(run().equip().BagEquips().size());
    WinBattle();
    Tap("Layer0/Button_Claim");
    EXPECT_TRUE(RunUntil([] { return ToastShows(kNoRoom); }, 1));
    Run(3);
    EXPECT_EQ(player().Gold(), gold);
    EXPECT_EQ(PropCount(1), 0);
    EXPECT_EQ(static_cast<int>(run().equip().BagEquips().size()), items);
    ASSERT_NE(UnitRecord(2), nullptr);
    EXPECT_FALSE(UnitRecord(2)->LootPicked);
    EXPECT_FALSE(IsSeen("Layer0/Button_Claim")) << "no second claim on this screen";
}

// The second unit's loot holds an item of a random colour: the claim puts the very design the
// panel named into the bag, also when it is doubled.
TEST_F(CombatWinUITest, TheItemOfARandomColourThatTheScreenNamesIsTheOneInTheBag) {
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "doubled" : "single");
        run().equip().BagEquips().clear();
        StartStageBattle(2);
        WinBattle();
        std::vector<std::string> named;
        for (auto& element : Seen("RewardItem/txtName"))
            if (element.text.find('x') == std::string::npos) named.push_back(element.text);  // not a prop
        ASSERT_EQ(named.size(), 1u);
        if (doubled) {
            ReadyVideo("watch");
            Tap("Layer0/Button_ClaimAD");
            Settle();
        } else {
            Tap("Layer0/Button_Claim");
        }
        std::vector<std::string> bagged;
        for (const auto& item : run().equip().BagEquips())
            bagged.push_back(item->configData->Name);
        EXPECT_EQ(bagged, std::vector<std::string>(doubled ? 2 : 1, named[0]));
        Tap("Layer1/Button_Quit");
        ASSERT_TRUE(RunUntil([&] { return !Stage(); }, 5));
    }
}

// After an abyss battle the claim records nothing on the stage unit fought last from the stage
// screen; with no next floor it goes home.
TEST_F(CombatWinUITest, AnAbyssClaimRecordsNoStageUnit) {
    auto& players = game::PlayerManager::Instance();
    players.CurrentStageUnit = game::ConfigManager::Instance().tables->TbStageUnit().Get(3, kStage);
    players.CombatMode = game::CombatMode::Roguelike;
    game::UIManager::Instance().Show<CombatWinUI>({game::ConfigManager::Instance().tables->TbLoot().Get(888), 0}).Forget();
    ASSERT_NE(Showing<CombatWinUI>(), nullptr);
    Step(5);
    Tap("Layer0/Button_Claim");
    EXPECT_EQ(players.GetStageVo(kStage), nullptr) << "no stage or unit record made";
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("CombatWinUI"));
}

// A watched video doubles the claim; a video that ends after a plain claim was made claims
// nothing more (`plainFirst`).
void CombatWinUITest::ClaimWithVideo(bool plainFirst) {
    StartStageBattle(1);
    const int64_t gold = player().Gold();
    WinBattle();
    ReadyVideo("ask");
    Tap("Layer0/Button_ClaimAD");
    Settle();
    ASSERT_EQ(platform::SdkAnswers::Pending().size(), 1u);
    if (plainFirst) Tap("Layer0/Button_Claim");
    ASSERT_TRUE(platform::SdkAnswers::Answer("ad", "watch"));
    Settle();
    Run(2);  // the wallet icons land
    const int times = plainFirst ? 1 : 2;
    EXPECT_EQ(player().Gold(), gold + 360 * times);
    EXPECT_EQ(PropCount(1), 2 * times);
    EXPECT_TRUE(UnitRecord(1)->LootPicked);
    EXPECT_EQ(TextOf("Layer1/NextTips"), "自动跳转下一关卡继续战斗...");
}

TEST_F(CombatWinUITest, AWatchedVideoDoublesTheClaim) { ClaimWithVideo(false); }
TEST_F(CombatWinUITest, AVideoEndingAfterAPlainClaimClaimsNothingMore) { ClaimWithVideo(true); }

// Reaching level 5 with this award announces the forge once before carrying on; declining it
// counts down to the next unit.
TEST_F(CombatWinUITest, ALevelThatOpensAFeatureAnnouncesItBeforeTheNextUnit) {
    player().SetLv(4);
    player().RoleVo->Exp = 580;  // 592 opens level 5
    StartStageBattle(1);
    WinBattle();
    Run(1);
    EXPECT_EQ(player().Lv(), 5);
    Tap("Layer0/Button_Claim");
    ASSERT_NE(Showing<game::Alert>(), nullptr);
    EXPECT_EQ(TextOf("Alert/Popup/Text_Title"), "功能开启");
    EXPECT_EQ(TextOf("Alert/Popup/Text_Info"), "新功能<color=red><装备增强></color>开启，去逛逛吧~");
    EXPECT_EQ(game::StartupManager::Instance().GetLvStartup(5), nullptr) << "announced once in this run";
    Tap("Alert/Popup/Button_Close");
    EXPECT_EQ(TextOf("Layer1/Countown"), "3");
    EXPECT_EQ(TextOf("Layer1/NextTips"), "自动跳转下一关卡继续战斗...");
}

}  // namespace screentest
