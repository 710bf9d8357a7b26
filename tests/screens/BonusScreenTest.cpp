/*
 * Drives the daily sign-in board and the offline-reward popup from the player's side: a test
 * prepares the player's stored days and dates, opens the screen through the controller or the
 * screens port, reads the drawn texts and taps by path. The results are then read back from the
 * wallet and the prop bag. Time moves only through the pinned clock, so elapsed seconds are exact.
 * State has to be in place before the screen opens, and a second tap soon after the first needs a
 * short Run.
 */
#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "framework/core/Port.h"
#include "framework/time/NetworkTime.h"
#include "framework/utils/TimeUtils.h"
#include "progression/Controllers.h"
#include "progression/bonus/BonusController.h"
#include "progression/ports/EconomyScreens.h"
#include "screens/ProgressScreenFixture.h"
#include "screens/bonus/DailyBonusUI.h"
#include "screens/bonus/OfflineBonusUI.h"
#include "screens/rewards/LootAlert.h"

using game::DailyBonusUI;
using game::OfflineBonusUI;

namespace {
// Compared as a whole string with the raised toast, so it must match character for character.
constexpr const char* kNoRoom = "没有足够的背包空间，请先清理背包~";

class BonusScreenTest : public screentest::ProgressScreenTest {
protected:
    game::PlayerVo& player() { return run().player(); }
    std::shared_ptr<DailyBonusUI> OpenDaily() {
        game::GetController<game::BonusController>()->ShowDailyBonusUI();
        return Opened<DailyBonusUI>();
    }
    // A prop with no stack in the bag counts as 0, so the checks need no null test of their own.
    int PropCount(int id) {
        auto stack = run().equip().GetPropVoInBag(id);
        return stack ? stack->count : 0;
    }
    // Uses up the room for props with 24 one-piece stacks, asking for a new bag order on each
    // pass. They are prop 2, so PropCount(1) still shows whether any of the reward got in.
    void FillPropBag() {
        for (int i = 0; i < 24; ++i)
            run().equip().LootProcess(run().equip().ConfigProp(2, game::Original::Bag, -1, 1), false,
                                      run().equip().AssignPropBagOrder());
    }
    // The player was away `away` seconds, with `before` seconds already accumulated.
    std::shared_ptr<OfflineBonusUI> OpenOffline(int away, int before) {
        // Both fields are written before the controller is called, because the popup's figures
        // come from them. The clock stands still, so `away` is exact.
        player().OfflineTotalSeconds = before;
        player().OfflineDate = game::NetworkTime::Instance().GetCurrentTime().AddSeconds(-away);
        game::GetController<game::BonusController>()->ShowOfflineBonusUI();
        return Opened<OfflineBonusUI>();
    }
};
}  // namespace

TEST_F(BonusScreenTest, ANewPlayerClaimsDayOneOnceAndTheFocusMovesOnUntilTomorrow) {
    auto board = OpenDaily();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Texts("Text_Day0"), std::vector<std::string>{"第1天签到"});
    EXPECT_EQ(Texts("Day6/Text_Day6"), std::vector<std::string>{"第7天签到"});
    EXPECT_FALSE(IsSeen("Day0/Clear0"));
    EXPECT_EQ(TextOf("Day0/Focus/MessageBox/Text_Message"), "点击领取");

    Tap("Group_Reward/Day1");  // not the focus day
    Step(5);
    // Polls a single frame, because the five steps before it already gave a wrongly opened alert
    // time to appear.
    EXPECT_EQ(Showing<game::LootAlert>(1), nullptr);
    const int64_t gold = player().Gold();
    Tap("Group_Reward/Day0");
    ASSERT_NE(Opened<game::LootAlert>(), nullptr);
    Tap("BtnContainer/Button_Claim");
    Step(5);
    EXPECT_EQ(player().Gold(), gold + 2000);
    EXPECT_EQ(PropCount(1), 5);
    // Holds the zero-based index of the last claimed day: 0 after day one, 6 after day seven.
    EXPECT_EQ(player().DailyBonusWhichDay, 0);
    EXPECT_TRUE(IsSeen("Day0/Clear0"));
    EXPECT_EQ(TextOf("Day1/Focus/MessageBox/Text_Message"), "明天奖励");

    // Waits out the tap guard first, so that a missing alert means the day is not yet due and not
    // that the tap was swallowed.
    Run(0.3f);
    Tap("Group_Reward/Day1");  // tomorrow's reward
    Step(5);
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("LootAlert"));
    Tap("Popup/Button_Close");
    EXPECT_FALSE(board->isShowing());

    // From 10:00 to 10:00 on the next day, which makes day two claimable.
    AdvanceSeconds(24 * 3600);
    OpenDaily();
    Run(0.3f);  // past the guard of the last tap
    EXPECT_TRUE(IsSeen("Day0/Clear0"));
    EXPECT_EQ(TextOf("Day1/Focus/MessageBox/Text_Message"), "点击领取");
    Tap("Group_Reward/Day1");
    ASSERT_NE(Opened<game::LootAlert>(), nullptr);
    Tap("BtnContainer/Button_Claim");
    Step(5);
    EXPECT_EQ(player().DailyBonusWhichDay, 1);
    EXPECT_TRUE(IsSeen("Day1/Clear1"));
}

TEST_F(BonusScreenTest, AfterTheSeventhDayEveryMarkShowsAndTheFocusIsBackOnDayOne) {
    // Index 6 with a pick date one day back is a finished week with a new claim due, so the focus
    // wraps round to index 0.
    player().DailyBonusWhichDay = 6;
    player().DailyBonusPickDate = game::NetworkTime::Instance().GetCurrentTime().AddSeconds(-24 * 3600);
    OpenDaily();
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(IsSeen("/Clear" + std::to_string(i))) << i;
    EXPECT_EQ(TextOf("Day0/Focus/MessageBox/Text_Message"), "点击领取");
}

TEST_F(BonusScreenTest, ABoardGivenFewerThanSevenLootsHidesTheDaysItLacks) {
    const auto& loots = game::ConfigManager::Instance().tables->TbLoot();
    // Goes straight to the port so that the test chooses the list: three loots fill indexes 0 to
    // 2, and Day3 is the first to be hidden.
    game::Port<game::EconomyScreens>::Get().ShowDailyBonusUI({loots.Get(40001), loots.Get(40002), loots.Get(40003)});
    ASSERT_NE(Opened<DailyBonusUI>(), nullptr);
    EXPECT_EQ(Texts("Text_Day2"), std::vector<std::string>{"第3天签到"});
    for (const char* lacking : {"Group_Reward/Day3", "Group_Reward/Day5", "Popup/Day6"}) EXPECT_FALSE(IsSeen(lacking));
    EXPECT_EQ(TextOf("Day0/Focus/MessageBox/Text_Message"), "点击领取");
}

TEST_F(BonusScreenTest, NinetyMinutesAwayShowTheTimeTheGaugeAndTheScaledLootAndClaimItOnce) {
    // Level 1's offline row: 6000 gold, 30 gems and 3 of prop 1 for 12 hours.
    auto popup = OpenOffline(5400, 10800);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf("Popup/OfflineTime"), "离线时间: <color=white>" + game::TimeUtils::Format(5400) + "</color>");
    // The gauge counts the earlier time as well: (5400 + 10800) / 43200 = 0.375.
    EXPECT_FLOAT_EQ(popup->comps->Slider->value(), 0.375f);
    // The loot is scaled by this absence alone: 5400 / 43200 is one eighth, giving 750 gold and
    // 3.75 gems, shown as 4. The prop count checked below stays at the full 3.
    EXPECT_EQ(TextOf("RewardGold/txtGold"), "750");
    EXPECT_EQ(TextOf("RewardGem/txtGem"), "4");
    const int64_t gold = player().Gold();
    const int gem = player().Gem();
    Tap("Popup/Button_Collect");
    Step(5);
    EXPECT_FALSE(popup->isShowing());
    EXPECT_EQ(player().Gold(), gold + 750);
    EXPECT_EQ(player().Gem(), gem + 4);
    EXPECT_EQ(PropCount(1), 3);
}

TEST_F(BonusScreenTest, TwentyHoursAwayFillTheGaugeAndTheVideoClaimsThreeTimesTheShownLoot) {
    // 72000 seconds exceed the 12-hour span of 43200, so both gauge and loot stop at the full row;
    // tripled, that is 18000 gold and 9 of prop 1.
    auto popup = OpenOffline(20 * 3600, 0);
    EXPECT_FLOAT_EQ(popup->comps->Slider->value(), 1.0f);
    EXPECT_EQ(TextOf("RewardGold/txtGold"), "6000");
    const int64_t gold = player().Gold();
    Tap("Popup/Button_ADCollect");
    Step(5);
    EXPECT_FALSE(popup->isShowing());
    EXPECT_EQ(player().Gold(), gold + 18000);
    EXPECT_EQ(PropCount(1), 9);
}

TEST_F(BonusScreenTest, AFullBagRefusesTheOfflineLootButNeverHoldsThePlayerInThePopup) {
    FillPropBag();
    auto popup = OpenOffline(3600, 0);
    const int64_t gold = player().Gold();
    Tap("Popup/Button_Collect");
    Step(5);
    EXPECT_TRUE(Toasted(kNoRoom));
    EXPECT_TRUE(popup->isShowing()) << "collecting again after making room stays possible";
    Run(0.3f);
    Tap("Popup/Button_Close");
    Step(5);
    EXPECT_FALSE(popup->isShowing());
    // Unchanged gold shows that the wallet part was not paid ahead of the refused props, and that
    // closing pays nothing either.
    EXPECT_EQ(player().Gold(), gold);
    EXPECT_EQ(PropCount(1), 0);
}
