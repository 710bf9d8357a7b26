/*
 * Follows a reward popup from opening to payout: the fixture builds a wallet bar for the icons to
 * fly to, opens the alert with callbacks that record their order, and the tests tap its buttons
 * and compare wallet, bags and `calls`. A claim has two moments that are checked apart, the
 * callback at the tap and the wallet credit when the icons land, so balances are read before the
 * tap and again after a few seconds of frames. Tests that loop over cases share one fixture and
 * clear `calls` before each alert.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/core/Port.h"
#include "config/ConfigManager.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/sdk/SdkAnswers.h"
#include "platform/sdk/SdkWorker.h"
#include "progression/equip/EquipUtils.h"
#include "screens/ScreenFixture.h"
#include "screens/equipment/EquipRawTips.h"
#include "screens/equipment/PropTips.h"
#include "screens/rewards/LootAlert.h"
#include "screens/rewards/Rewards.h"
#include "shell/SdkFixture.h"
#include "shell/effects/FlyEffectManager.h"
#include "shell/sdk/SdkMisc.h"

using game::LootAlert;
using game::LootAlertStyle;

namespace {
constexpr int kWalletLoot = 888;   // 5000 gold, 50 gems, 20 power
constexpr int kItemLoot = 10102;   // 420 gold, one green item drawn at random, 3 of prop 1
// Matched against the whole text of a drawn element, so it has to be exact.
constexpr const char* kNoRoom = "没有足够的背包空间，请先清理背包~";

// Gives each test a scene in which a claim can play out in full, with landing places for the icons
// and the fly effects loaded.
class LootAlertTest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A wallet bar with its three icons well apart from the popup's rows.
        bar = platform::SceneObject::Create("StatsUI", Canvas());
        // The first entry spells out std::pair so that the braced entries after it take the same
        // type. The x values keep the three icons 300 units apart.
        for (auto [path, x] : {std::pair{"Stats_Gold/GoldIcon", -300.0f}, {"Stats_Gem/GemIcon", 0.0f},
                               {"Stats_Energe/PowerIcon", 300.0f}}) {
            // Cuts the path at its slash: "Stats_Gold/GoldIcon" has it at index 10, so the first
            // 10 characters name the holder and the text from index 11 names the icon under it.
            const std::string group(path, std::string(path).find('/'));
            auto* holder = platform::SceneObject::Create(group, bar);
            holder->AddComponent<platform::RectTransform>();
            auto* icon = platform::SceneObject::Create(std::string(path).substr(group.size() + 1), holder);
            icon->AddComponent<platform::RectTransform>();
            icon->localPosition = {x, 800, 0};
        }
        LootAlert::StatsUI() = platform::Weak<platform::SceneObject>(bar);
        auto& flyIns = game::FlyEffectManager::Instance();
        flyIns.Init();
        // Loading is awaited here so that the first claim does not run ahead of it.
        Await(flyIns.loading);
    }
    void TearDown() override {
        ScreenTest::TearDown();
    }

    // Waits until the alert is mounted and showing, and returns null if that does not happen
    // within Showing's frame limit. The callbacks write to this fixture's `calls`, so their number
    // and order can be checked.
    std::shared_ptr<LootAlert> Open(game::RowPtr<game::Loot> loot, LootAlertStyle style = LootAlertStyle::Normal) {
        LootAlert::Show(std::move(loot), [this] { calls.push_back("success"); }, [this] { calls.push_back("failure"); },
                        "", style);
        auto alert = Showing<LootAlert>();
        Step(5);  // the panel draws its cells
        return alert;
    }
    static game::RowPtr<game::Loot> LootRow(int id) { return game::ConfigManager::Instance().tables->TbLoot().Get(id); }

    game::PlayerVo& player() { return run().player(); }
    int BagItems() { return static_cast<int>(run().equip().BagEquips().size()); }
    int PropCount(int id) {
        auto stack = run().equip().GetPropVoInBag(id);
        return stack ? stack->count : 0;
    }
    // Sees only what is drawn at this moment, so it has to be called while the toast is still up.
    static bool ToastShows(const std::string& text) {
        for (auto& element : platform::ScreenSnapshot::Take())
            if (element.text == text) return true;
        return false;
    }
    // Counts every drawn element whose sprite name contains `sprite`, wherever it sits. The
    // callers use it after the alert has closed, so that the popup's own pictures cannot add to
    // the count.
    static int FlyingIcons(const std::string& sprite) {
        int flying = 0;
        for (auto& element : platform::ScreenSnapshot::Take())
            flying += element.sprite.find(sprite) != std::string::npos;
        return flying;
    }

    platform::SceneObject* bar = nullptr;
    // Callback outcomes in the order they ran; a repeated entry means the callback ran again.
    std::vector<std::string> calls;
};
}  // namespace

TEST_F(LootAlertTest, AWalletLootFliesToTheBarIsCreditedWhenTheIconsLandAndIsSaved) {
    auto alert = Open(LootRow(kWalletLoot));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(TextOf("RewardGold/txtGold"), "5000");
    EXPECT_EQ(TextOf("RewardGem/txtGem"), "50");
    EXPECT_EQ(TextOf("RewardPower/txtPower"), "20");
    EXPECT_FALSE(IsSeen("RewardItems/RewardItem"));
    const int64_t gold = player().Gold();
    const int gem = player().Gem(), power = player().Power();

    Tap("BtnContainer/Button_Claim");
    // Success is reported at the tap itself, before any of the wallet loot has been credited.
    EXPECT_EQ(calls, std::vector<std::string>{"success"});
    EXPECT_FALSE(alert->isShowing());
    EXPECT_EQ(player().Gold(), gold);  // still in the air
    EXPECT_EQ(FlyingIcons("reward_icon_gold"), 5);
    EXPECT_EQ(FlyingIcons("reward_icon_gem"), 5);
    EXPECT_EQ(FlyingIcons("reward_icon_energy"), 5);

    // Long enough for the icons to land, since the credit waits for them.
    Run(3);
    EXPECT_EQ(player().Gold(), gold + 5000);
    EXPECT_EQ(player().Gem(), gem + 50);
    EXPECT_EQ(player().Power(), power + 20);  // past the cap too
    EXPECT_EQ(FlyingIcons("reward_icon_gold"), 0);
    // The balance has to survive a restart of the run, which a credit held only in memory would
    // not.
    run().Restart();
    EXPECT_EQ(player().Gold(), gold + 5000);
}

TEST_F(LootAlertTest, AClaimWithoutRoomForAllOfItGrantsNothingAndLeavesTheAlertOpen) {
    struct Case {
        const char* full;
        int items;
        int stacks;
    };
    // The loot carries both an item and props, so either full bag alone must refuse the whole
    // claim.
    for (const Case& c : {Case{"equipment bag", 24, 0}, Case{"prop bag", 0, 24}}) {
        SCOPED_TRACE(c.full);
        for (int i = 0; i < c.items; ++i) run().LootInBag(run().EquipId(game::EquipType::Helmet, 0), 100 + i);
        for (int i = 0; i < c.stacks; ++i)
            run().equip().LootProcess(run().equip().ConfigProp(2, game::Original::Bag, -1, 1), false,
                                      run().equip().AssignPropBagOrder());
        // Drops the entries of the previous case, which would otherwise be compared with this
        // one's.
        calls.clear();
        auto alert = Open(LootRow(kItemLoot));
        const int64_t gold = player().Gold();
        const int items = BagItems();
        Tap("BtnContainer/Button_Claim");
        Step(10);
        EXPECT_TRUE(ToastShows(kNoRoom));
        EXPECT_EQ(calls, std::vector<std::string>{"failure"});
        EXPECT_TRUE(alert->isShowing());
        // Waits as long as a successful claim needs to land, so that a late credit would be
        // noticed.
        Run(3);
        EXPECT_EQ(player().Gold(), gold);
        EXPECT_EQ(BagItems(), items);  // no item went in ahead of the refused props
        EXPECT_EQ(PropCount(1), 0);

        Tap("Popup/Button_Close");  // the failure callback runs once more
        EXPECT_EQ(calls, (std::vector<std::string>{"failure", "failure"}));
        EXPECT_FALSE(alert->isShowing());
        run().Restart();
    }
}

TEST_F(LootAlertTest, AWatchedVideoClaimsTheLootTwiceAndASkippedOneGrantsNothing) {
    struct Case {
        const char* outcome;
        // Multiplies every part of the loot: 2 gives 840 gold, two items and 6 of prop 1, while 0
        // gives nothing.
        int factor;
    };
    for (const Case& c : {Case{"watch", 2}, Case{"skip", 0}}) {
        SCOPED_TRACE(c.outcome);
        ReadyVideo(c.outcome);
        calls.clear();
        auto alert = Open(LootRow(kItemLoot), LootAlertStyle::OnlyAD);
        EXPECT_FALSE(IsSeen("BtnContainer/Button_Claim"));
        EXPECT_EQ(TextOf("RewardGold/txtGold"), "420");  // the single value, whatever the claim
        const int64_t gold = player().Gold();
        const int items = BagItems(), props = PropCount(1);

        Tap("BtnContainer/Button_ClaimAD");
        // The video's answer has to arrive before the icons can start, so the SDK is settled first
        // and the flight is run afterwards.
        Settle();
        Run(3);
        EXPECT_EQ(player().Gold(), gold + c.factor * 420);
        EXPECT_EQ(BagItems(), items + c.factor);
        EXPECT_EQ(PropCount(1), props + c.factor * 3);
        EXPECT_EQ(alert->isShowing(), c.factor == 0);
        // A skipped video runs neither callback and keeps the alert open, unlike a claim refused
        // for lack of room, which reports failure.
        EXPECT_EQ(calls, c.factor ? std::vector<std::string>{"success"} : std::vector<std::string>{});
        // Undoes what ReadyVideo set up, so that the next outcome starts with a fresh SDK and no
        // ad port installed. The skipped case still has its alert up, hence the Hide.
        game::UIManager::Instance().Hide<LootAlert>();
        Step();
        game::SdkAgent::ResetInstance();
        game::SdkMisc::ResetInstance();
        platform::SdkAnswers::Reset();
        game::Port<game::AdServices>::Uninstall();
    }
}

TEST_F(LootAlertTest, ALootIdTheTableLacksShowsNothingAndSaysSo) {
    // Has to exist before Show, or the message about the id would be missed.
    platform::LogCapture log;
    LootAlert::Show(424242, nullptr, nullptr, "", LootAlertStyle::Normal);
    Step(20);
    EXPECT_FALSE(IsSeen("Popup/BtnContainer/Button_ClaimAD"));
    EXPECT_TRUE(log.Contains("424242"));
}

TEST_F(LootAlertTest, TappingARewardCellOpensTheTipOfItsDesignWithItsTexts) {
    // A hand-made row with one fixed equipment id and no random colours, so the cells and their
    // tips are known beforehand.
    auto loot = std::make_shared<const game::Loot>(nlohmann::json::parse(R"({"id": 77, "name": "礼包", "type": 0,
        "wallet_valid": 0, "wallet_types": [], "wallet_values": [], "equip_valid": 1, "equip_ids": [164],
        "equip_random_colors": [], "prop_valid": 1, "props": [{"type": 11, "value": 2}],
        "icon": "", "desc": ""})"));
    Open(loot);
    ASSERT_EQ(Seen("RewardItem/txtName").size(), 2u);
    // Cells are drawn with the equipment first and the prop second, which makes index 1 the prop.
    EXPECT_EQ(Seen("RewardItem/txtName")[1].text, "灵纹符x2");

    Tap("RewardItem/Icon");  // the last cell drawn: the prop
    ASSERT_NE(Showing<game::PropTips>(), nullptr);
    Step(3);
    EXPECT_EQ(TextOf("Top/txtName"), "灵纹符");
    EXPECT_EQ(TextOf("Top/txtColor"), game::EquipUtils::Color2Str(2) + "材质");
    EXPECT_EQ(TextOf("Content/txtDesc"), "为优秀装备精炼升阶的符文。\n升阶可提升装备的被动技能等级。");
    EXPECT_EQ(TextOf("Content/txtSource"), "来源：天渊、传奇商店");
    EXPECT_FALSE(IsSeen("ButtonContent/btnUsage"));  // a reward stack lies in no bag
    EXPECT_FALSE(IsSeen("ButtonContent/btnUse"));
    TapBackdrop("PropTips/Dimed");
    // One frame is enough here: the tip must already be gone, and a longer wait would only delay
    // the null.
    EXPECT_FALSE(Showing<game::PropTips>(1));

    const auto cells = Seen("RewardItems/RewardItem");
    ASSERT_FALSE(cells.empty());
    const platform::UiRect first = cells.front().rect;
    // Tap would pick the last match, the prop, so the first cell's centre is worked out by hand.
    // No frame is run here; Showing steps them while it waits.
    platform::EventSystem::Current()->Tap({(first.xMin + first.xMax) / 2, (first.yMin + first.yMax) / 2});
    auto tip = Showing<game::EquipRawTips>();
    ASSERT_NE(tip, nullptr);
    Step(3);
    EXPECT_EQ(TextOf("Top/txtName"), "星辉长剑");
    EXPECT_EQ(TextOf("Top/txtColor"), "传说武器");
    const game::Color legend = game::EquipUtils::Color(4);
    const platform::Color drawn = Seen("Top/txtColor").back().color;
    // The game and the platform have separate colour types, so the channels are copied over before
    // comparing.
    EXPECT_EQ(drawn, (platform::Color{legend.r, legend.g, legend.b, legend.a}));
    EXPECT_EQ(Seen("Top/txtName").back().color, drawn);
    TapBackdrop("EquipRawTips/Dimed");
    EXPECT_FALSE(tip->isShowing());
}
