/*
 * Covers the two rewards a player gets for coming back: the seven-day daily bonus and the bonus
 * for time spent offline. The daily tests move the pinned clock and claim through Claim, which
 * follows the board's own order of check, read and pick. The offline tests log out, advance the
 * clock, open the bonus and read what the recording screens were given. Progress through a cycle
 * lives in the player's daily bonus fields, which some tests set directly to reach a state
 * quickly.
 */
#include <gtest/gtest.h>

#include "progression/Controllers.h"
#include "progression/bonus/BonusController.h"
#include "progression/economy/EconomyFixture.h"

namespace game {
namespace {

class BonusTest : public test::EconomyFixture {
protected:
    BonusController& bonus() { return *GetController<BonusController>(); }

    static std::vector<int> Ids(const RowList<Loot>& loots) {
        std::vector<int> ids;
        // A missing row becomes 0, so a gap in the list fails the comparison instead of crashing
        // the test.
        for (const auto& loot : loots) ids.push_back(loot ? loot->Id : 0);
        return ids;
    }
    static std::vector<int> DailyLoots(int first) {
        std::vector<int> ids;
        // The daily rows have consecutive ids, so first = 40001 stands for 40001 to 40007.
        for (int day = 0; day < 7; ++day) ids.push_back(first + day);
        return ids;
    }
    // Claims as the daily board does: the offered day's loot id (0 for a day the list is too short
    // to hold), or -1 when today was claimed already.
    static int Claim() {
        if (!BonusController::CheckDailyBonusPickable()) return -1;
        const auto loots = BonusController::GetDailyBonusLoots();
        // The offered day and its loot are read before the pick below, since the pick changes the
        // player's daily state from which both are worked out.
        const int day = BonusController::GetDailyBonusOfferDay();
        const int id = day < static_cast<int>(loots.size()) && loots[day] ? loots[day]->Id : 0;
        PlayerManager::Instance().PickDailyBonusToday();
        return id;
    }
};

TEST_F(BonusTest, TheBoardShowsTheLastSevenDailyRowsAtOrBelowTheLevel) {
    EXPECT_EQ(Ids(BonusController::GetLootList(BonusController::GetDailyBonusList(1))), DailyLoots(40001));
    EXPECT_EQ(Ids(BonusController::GetLootList(BonusController::GetDailyBonusList(25))), DailyLoots(40011));
    EXPECT_TRUE(BonusController::GetDailyBonusList(0).empty());
    bonus().ShowDailyBonusUI();  // a new player is offered the first day of a level-1 cycle
    EXPECT_EQ(screens->dailyShows, 1);
    EXPECT_EQ(Ids(screens->dailyLoots), DailyLoots(40001));
}

TEST_F(BonusTest, OneClaimPerLocalCalendarDayAcrossAMonthEndAndThroughTheCycle) {
    // One minute before midnight, so two claims only two minutes apart still fall on different
    // calendar days.
    SetClock(DateTime::FromCivil(2026, 1, 27, 23, 59));
    for (int day = 0; day < 10; ++day) {
        const CivilTime today = Now().Civil();
        SCOPED_TRACE(std::to_string(today.month) + "-" + std::to_string(today.day));
        ASSERT_TRUE(BonusController::CheckDailyBonusPickable());
        // The offered day wraps after seven claims: the eighth pass, day = 7, is offered day 0 and
        // loot 40001 again.
        EXPECT_EQ(BonusController::GetDailyBonusOfferDay(), day % 7);
        EXPECT_EQ(Claim(), 40001 + day % 7);
        EXPECT_EQ(player().DailyBonusWhichDay, day % 7);
        EXPECT_EQ(Claim(), -1) << "the same day again";
        // The first step goes from 23:59 to 00:01. Each later one goes from 00:01 to exactly 00:00
        // of the next day, and the 60 seconds added below bring it back to 00:01.
        AdvanceSeconds(day == 0 ? 120 : 86400 - 60);  // 00:01 of the next day, then a minute earlier
        if (day == 0) continue;
        AdvanceSeconds(60);
    }
    // Ten claims from 27 January leave the clock on 6 February, so the loop did cross the month
    // end.
    EXPECT_EQ(Now().Civil().month, 2);

    // A claim on the 5th of one month does not block the 5th of the next.
    player().DailyBonusPickDate = DateTime::FromCivil(2026, 1, 5, 9);
    // The day of the month is 5 in both dates, so a check that compared the day alone would refuse
    // this claim.
    SetClock(DateTime::FromCivil(2026, 2, 5, 8));
    EXPECT_TRUE(BonusController::CheckDailyBonusPickable());
    // A clock set back before the last claim offers nothing.
    SetClock(DateTime::FromCivil(2026, 1, 4, 8));
    EXPECT_FALSE(BonusController::CheckDailyBonusPickable());
}

TEST_F(BonusTest, ALevelGainedMidCycleChangesTheBoardOnlyFromTheNextFirstDay) {
    for (int day = 0; day < 3; ++day) {
        Claim();
        AdvanceSeconds(86400);
    }
    // Three days are claimed by now. The running cycle keeps the level it was started with, so
    // days 3 to 6 still pay 40004 to 40007.
    player().SetLv(20);
    EXPECT_EQ(Ids(BonusController::GetDailyBonusLoots()), DailyLoots(40001));
    for (int day = 3; day < 7; ++day) {
        EXPECT_EQ(Claim(), 40001 + day);
        AdvanceSeconds(86400);
    }
    EXPECT_EQ(Ids(BonusController::GetDailyBonusLoots()), DailyLoots(40011));
    EXPECT_EQ(Claim(), 40011);
    // The claim of a first day stores the current level, and that stored level selects the list
    // for the rest of the cycle.
    EXPECT_EQ(player().DailyBonusQueryLv, 20);
}

TEST_F(BonusTest, ADayBeyondAShortListIsClaimedWithoutALoot) {
    player().DailyBonusWhichDay = 3;
    player().DailyBonusQueryLv = 0;  // a cycle whose level has no daily rows
    EXPECT_TRUE(BonusController::GetDailyBonusLoots().empty());
    EXPECT_EQ(Claim(), 0);
    EXPECT_EQ(player().DailyBonusWhichDay, 4);
}

// One absence of the given length, with whether the bonus screen opens and what the wallet part of
// the reward should then be.
struct OfflineCase {
    int seconds;
    bool shown;
    std::vector<int> wallet;  // loot 41003: 6000 gold, 30 gems in full
};

class OfflineBonusTest : public BonusTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineBonusTest, TheRewardIsAScaledCopyOfTheOfflineLoot) {
    const OfflineCase c = GetParam();
    // The logout marks the start of the absence, so it has to come before the clock is advanced.
    players().Logout();
    player().OfflineTotalSeconds = 100;
    AdvanceSeconds(c.seconds);
    bonus().ShowOfflineBonusUI();
    // The total grows even when the absence is too short to show a bonus: 59 seconds still make it
    // 159.
    EXPECT_EQ(player().OfflineTotalSeconds, 100 + c.seconds);
    EXPECT_EQ(screens->offlineShows, c.shown ? 1 : 0);
    if (c.shown) {
        EXPECT_EQ(screens->offlineLoot->Id, 41003);
        EXPECT_EQ(screens->offlineLoot->WalletValues, c.wallet);
        EXPECT_EQ(screens->offlineSeconds, c.seconds);
        EXPECT_EQ(screens->offlineTotal, 100 + c.seconds);
    }
    // Scaling has to work on a copy. Writing into the table row would shrink the reward for later
    // calls.
    EXPECT_EQ(tables().TbLoot().Get(41003)->WalletValues, (std::vector<int>{6000, 30})) << "the shared row";
}

// The full reward takes 12 hours, and fractions are rounded up. 60 seconds give 6000 * 60 / 43200
// = 8.3, so 9 gold, and 1 gem; an hour gives 500 gold and 2.5, so 3 gems. 13 hours pay no more
// than the full 6000 and 30, while 59 seconds fall below the one-minute minimum.
INSTANTIATE_TEST_SUITE_P(Times, OfflineBonusTest,
                         ::testing::Values(OfflineCase{59, false, {}}, OfflineCase{60, true, {9, 1}},
                                           OfflineCase{3600, true, {500, 3}},
                                           OfflineCase{6 * 3600, true, {3000, 15}},
                                           OfflineCase{13 * 3600, true, {6000, 30}}));

// The first call has no logout to count from; the second finds the clock an hour before the
// logout. Neither may add a negative or made-up time to the total.
TEST_F(BonusTest, NoOfflineTimeBeforeTheFirstLogoutOrWithAClockSetBack) {
    bonus().ShowOfflineBonusUI();
    players().Logout();
    AdvanceSeconds(-3600);
    bonus().ShowOfflineBonusUI();
    EXPECT_EQ(player().OfflineTotalSeconds, 0);
    EXPECT_EQ(screens->offlineShows, 0);
}

}  // namespace
}  // namespace game
