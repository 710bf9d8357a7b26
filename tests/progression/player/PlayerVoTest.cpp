#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "framework/core/Port.h"
#include "config/ConfigManager.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "progression/player/LevelUpServices.h"
#include "progression/player/PlayerVo.h"
#include "platform/core/ServiceRegistry.h"

namespace game {
namespace {
constexpr int64_t kNowUtcMs = 1'767'000'000'000;

// Hero 1 has rows for levels 1 to `top`; reaching level L takes 10 × L experience.
std::shared_ptr<const Tables> HeroLevels(int top) {
    RowList<HeroLevel> rows;
    // Rows stop at `top`, so a table of 5 leaves a level 5 player without a next row. The 10 * lv
    // argument is the experience needed to reach that level, 60 for level 6.
    for (int lv = 1; lv <= top; ++lv)
        rows.push_back(std::make_shared<const HeroLevel>(1, lv, 10, 100, 0, 0.0f, 10, 1, 1.0f, 1.0f, 5, 0.0f,
                                                         0.0f, 0.0f, 0.5f, 0.0f, 0, 3, 10 * lv, 0.0f, 0.0f,
                                                         0.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    auto tables = std::make_shared<Tables>();
    tables->Set(TbHeroLevel(std::move(rows)));
    return tables;
}

// Stands in for the services a level-up calls, counting the unit updates and keeping the task ids
// in call order.
class CountingLevelUps final : public LevelUpServices {
public:
    void UpdateCombatUnitVo() override { ++combatUnitUpdates; }
    void PerformTask(int taskId) override { tasks.push_back(taskId); }
    int combatUnitUpdates = 0;
    std::vector<int> tasks;
};

// Gives each test a player with hero 1 and a recorder of its wallet events. The tables and
// services are shared by the whole process, so TearDown clears them for the next test.
class PlayerVoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigManager::Instance().SetTables(HeroLevels(40));
        Port<LevelUpServices>::Install(levelUps_);
        platform::DeviceClock::SetFake(kNowUtcMs, 0);
        platform::Logger::SetEnabled(false);
        player_.Id = 1;
        player_.RoleVo = std::make_shared<RoleVo>();
        player_.OnWalletUpdated.Add([this](WalletType type) { events_.push_back(type); });
    }
    void TearDown() override {
        ConfigManager::Instance().SetTables(nullptr);
        platform::ResetServices();
        platform::Logger::SetEnabled(true);
    }

    // Sets the level in both the player and its role, which AddExp must keep equal, then clears
    // events_ last so that nothing raised by the setup is counted.
    void StartAt(int lv, int exp) {
        player_.SetLv(lv);
        player_.RoleVo->Lv = lv;
        player_.RoleVo->Exp = exp;
        events_.clear();
    }

    static DateTime Now() { return DateTime::LocalOfUtc(kNowUtcMs); }

    PlayerVo player_;
    std::shared_ptr<CountingLevelUps> levelUps_ = std::make_shared<CountingLevelUps>();
    std::vector<WalletType> events_;
};

TEST_F(PlayerVoTest, WalletChangesClampAtZeroSaturateAtTheTopAndRaiseTheirEvent) {
    using W = WalletType;
    // `start` prepares the balance, `change` is the one call under test, and `events` lists what
    // that call raises; an empty list means it must stay silent.
    const struct {
        const char* name;
        std::function<void(PlayerVo&)> start, change;
        std::function<int64_t(const PlayerVo&)> read;
        int64_t expected;
        std::vector<W> events;
    } cases[] = {
        {"gold added",
         [](PlayerVo& p) { p.SetGold(7); },
         [](PlayerVo& p) { p.AddGold(5); },
         [](const PlayerVo& p) { return p.Gold(); },
         12,
         {W::Gold}},
        {"gold beyond 32 bits",
         [](PlayerVo& p) { p.SetGold(INT_MAX); },
         [](PlayerVo& p) { p.AddGold(INT_MAX); },
         [](const PlayerVo& p) { return p.Gold(); },
         2LL * INT_MAX,
         {W::Gold}},
        {"gold at its top",
         [](PlayerVo& p) { p.SetGold(INT64_MAX - 1); },
         [](PlayerVo& p) { p.AddGold(9); },
         [](const PlayerVo& p) { return p.Gold(); },
         INT64_MAX,
         {W::Gold}},
        {"gold overspent",
         [](PlayerVo& p) { p.SetGold(30); },
         [](PlayerVo& p) { p.MinusGold(50); },
         [](const PlayerVo& p) { return p.Gold(); },
         0,
         {W::Gold}},
        {"gems at their top",
         [](PlayerVo& p) { p.SetGem(INT_MAX - 1); },
         [](PlayerVo& p) { p.AddGem(5); },
         [](const PlayerVo& p) { return p.Gem(); },
         INT_MAX,
         {W::Gem}},
        {"gems overspent",
         [](PlayerVo& p) { p.SetGem(30); },
         [](PlayerVo& p) { p.MinusGem(50); },
         [](const PlayerVo& p) { return p.Gem(); },
         0,
         {W::Gem}},
        {"gems spent by the lowest int",
         [](PlayerVo& p) { p.SetGem(30); },
         [](PlayerVo& p) { p.MinusGem(INT_MIN); },
         [](const PlayerVo& p) { return p.Gem(); },
         INT_MAX,
         {W::Gem}},
        {"power past the maximum",
         [](PlayerVo& p) {
             // AddPower ignores the maximum: 199 + 5 gives 204 although the maximum is 200.
             p.SetPower(199);
             p.SetPowerMax(200);
         },
         [](PlayerVo& p) { p.AddPower(5); },
         [](const PlayerVo& p) { return p.Power(); },
         204,
         {W::Power}},
        {"power at its top",
         [](PlayerVo& p) { p.SetPower(INT_MAX); },
         [](PlayerVo& p) { p.AddPower(1); },
         [](const PlayerVo& p) { return p.Power(); },
         INT_MAX,
         {W::Power}},
        {"power filled to the maximum",
         [](PlayerVo& p) {
             // AddPowerCheckMax stops at the maximum: 198 + 5 would be 203 and is cut to 200,
             // still with an event because the power changed.
             p.SetPower(198);
             p.SetPowerMax(200);
         },
         [](PlayerVo& p) { p.AddPowerCheckMax(5); },
         [](const PlayerVo& p) { return p.Power(); },
         200,
         {W::Power}},
        {"power full already",
         [](PlayerVo& p) {
             // Already at 200, so nothing changes and no event is raised, unlike AddPower at
             // INT_MAX, which raises one though the balance stays.
             p.SetPower(200);
             p.SetPowerMax(200);
         },
         [](PlayerVo& p) { p.AddPowerCheckMax(5); },
         [](const PlayerVo& p) { return p.Power(); },
         200,
         {}},
        {"power overspent",
         [](PlayerVo& p) { p.SetPower(3); },
         [](PlayerVo& p) { p.MinusPower(5); },
         [](const PlayerVo& p) { return p.Power(); },
         0,
         {W::Power}},
        {"maximum raised",
         [](PlayerVo& p) { p.SetPowerMax(200); },
         [](PlayerVo& p) { p.AddPowerMax(20); },
         [](const PlayerVo& p) { return p.PowerMax(); },
         220,
         {W::PowerMax}},
        {"maximum lowered below 0",
         [](PlayerVo& p) { p.SetPowerMax(10); },
         [](PlayerVo& p) { p.MinusPowerMax(20); },
         [](const PlayerVo& p) { return p.PowerMax(); },
         0,
         {W::PowerMax}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerVo player;
        c.start(player);
        std::vector<W> events;
        // The listener is added after `start`, so events raised by the setters do not reach the
        // list.
        player.OnWalletUpdated.Add([&events](W type) { events.push_back(type); });
        c.change(player);
        // Results are limited rather than wrapped: 30 gems minus INT_MIN is 2147483678, above
        // INT_MAX, so INT_MAX is expected; 30 gold minus 50 gives 0.
        EXPECT_EQ(c.read(player), c.expected);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(PlayerVoTest, ChecksCompareTheBalanceWithTheCost) {
    player_.SetGold(10);
    player_.SetGem(10);
    player_.SetPower(5);
    EXPECT_TRUE(player_.CheckGoldEnough(10));
    EXPECT_FALSE(player_.CheckGoldEnough(11));
    EXPECT_TRUE(player_.CheckGemEnough(10));
    EXPECT_FALSE(player_.CheckGemEnough(11));
    EXPECT_TRUE(player_.CheckPowerEnough(5));
    EXPECT_FALSE(player_.CheckPowerEnough(6));
}

TEST_F(PlayerVoTest, StageKeepsTheHighestValueWithoutAnEvent) {
    player_.SetStage(5);
    player_.SetStage(3);
    EXPECT_EQ(player_.Stage(), 5);
    EXPECT_TRUE(events_.empty());
}

TEST_F(PlayerVoTest, ExperienceRaisesLevelsEachWithItsSkillPointTaskAndEvent) {
    using W = WalletType;
    const struct {
        const char* name;
        int lv, exp, gain;
        int top;  // highest level row of the table
        // levelsGained is also the number of skill points, unit updates and tasks expected, one of
        // each per level.
        int lvAfter, expAfter, levelsGained;
        std::vector<W> events;
    } cases[] = {
        {"short of the next level", 5, 10, 49, 40, 5, 59, 0, {W::Exp}},
        {"exactly the requirement", 5, 10, 50, 40, 6, 0, 1, {W::Lv, W::Exp}},
        {"reaching the cap with some over", 39, 390, 25, 40, 40, 15, 1, {W::Lv, W::Exp}},
        {"three requirements covered", 1, 0, 20 + 30 + 40 + 5, 40, 4, 5, 3, {W::Lv, W::Lv, W::Lv, W::Exp}},
        {"at the cap", 40, 7, 100, 40, 40, 107, 0, {W::Exp}},
        {"no row for the next level", 5, 7, 100, 5, 5, 107, 0, {W::Exp}},
        {"levels up to the last row, then gathers", 4, 0, 50 + 60 + 70, 6, 6, 70, 2, {W::Lv, W::Lv, W::Exp}},
        {"experience at its top", 40, INT_MAX - 3, 100, 40, 40, INT_MAX, 0, {W::Exp}},
    };
    // Each requirement is subtracted as its level is reached: 95 experience at level 1 pays 20, 30
    // and 40 and leaves 5 at level 4. At level 40, or when the next row is absent, experience
    // gathers without a level-up and stops at INT_MAX.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters are then cleared in place, because the port was given this very object in
        // SetUp.
        ConfigManager::Instance().SetTables(HeroLevels(c.top));
        *levelUps_ = {};
        StartAt(c.lv, c.exp);
        player_.AddExp(c.gain);
        EXPECT_EQ(player_.Lv(), c.lvAfter);
        EXPECT_EQ(player_.RoleVo->Lv, c.lvAfter);
        EXPECT_EQ(player_.CurrentExp(), c.expAfter);
        EXPECT_EQ(player_.RoleVo->SkillPoint, c.levelsGained);
        EXPECT_EQ(levelUps_->combatUnitUpdates, c.levelsGained);
        EXPECT_EQ(levelUps_->tasks, std::vector<int>(c.levelsGained, 1));
        EXPECT_EQ(events_, c.events);
        // StartAt leaves skill points alone, so they are reset here for the next case.
        player_.RoleVo->SkillPoint = 0;
    }
}

TEST_F(PlayerVoTest, ExperienceNeededComesFromTheNextLevelRowOrIsTheLargestInt) {
    // With rows up to 5, level 3 reads row 4 and needs 40; level 5 has no row 6 and gets INT_MAX.
    ConfigManager::Instance().SetTables(HeroLevels(5));
    StartAt(3, 0);
    EXPECT_EQ(player_.CurrentExpMax(), 40);
    EXPECT_FALSE(player_.CheckLvMax());
    PlayerVo last;
    last.Id = 1;
    last.SetLv(5);
    EXPECT_EQ(last.CurrentExpMax(), INT_MAX);
    last.SetLv(40);
    EXPECT_TRUE(last.CheckLvMax());
}

TEST_F(PlayerVoTest, AbyssStonesMakeTheRecordOnFirstUseAndSaturate) {
    // Without an abyss record the check fails even for a cost of 0; the first AddAbyssStone
    // creates the record.
    EXPECT_FALSE(player_.CheckAbyssStone(0));
    player_.AddAbyssStone(INT_MAX - 1);
    ASSERT_NE(player_.AbyssVo, nullptr);
    EXPECT_EQ(player_.AbyssVo->CurrentCombatAbyssId, 1);
    player_.AddAbyssStone(5);
    EXPECT_EQ(player_.AbyssVo->Stone, INT_MAX);
    player_.MinusAbyssStone(INT_MAX - 10);
    EXPECT_TRUE(player_.CheckAbyssStone(10));
    EXPECT_FALSE(player_.CheckAbyssStone(11));
    EXPECT_TRUE(events_.empty());
}

TEST_F(PlayerVoTest, GiftCodesSweepsAndTheDailyReset) {
    player_.AddCdkeyPicked(8);
    EXPECT_TRUE(player_.CheckCdkeyPicked(8));
    EXPECT_FALSE(player_.CheckCdkeyPicked(3));

    player_.StartSweepStage(true, 6);
    EXPECT_TRUE(player_.IsStageSweeping());
    EXPECT_EQ(player_.SweepDate, Now());
    player_.StopSweepStage();
    EXPECT_FALSE(player_.IsStageSweeping());
    // Stopping clears the sweep date but leaves the hard mode flag as it was started.
    EXPECT_TRUE(player_.CurrentSweepStageHardMode);
    EXPECT_EQ(player_.SweepDate, std::nullopt);

    player_.CurrentFreeStatsLootCount = 2;
    player_.CurrentADStatsLootCount = 9;
    // The daily reset sets the AD count to 0, leaves the free count at 2 and stamps the date.
    player_.ResetEveryDay();
    EXPECT_EQ(player_.CurrentADStatsLootCount, 0);
    EXPECT_EQ(player_.CurrentFreeStatsLootCount, 2);
    EXPECT_EQ(player_.ResetDate, Now());
}

TEST_F(PlayerVoTest, OfflineSecondsAreWholeSecondsSinceTheLastLogout) {
    // Milliseconds are cut, so 90.7 seconds count as 90. A logout date ahead of the clock gives 0,
    // and 3,000,000,000 seconds exceed INT_MAX (2,147,483,647) and stop there.
    const struct {
        const char* name;
        std::optional<DateTime> offlineDate;
        int seconds;
    } cases[] = {
        {"before the first logout", std::nullopt, 0},
        {"fraction dropped", Now().AddMilliseconds(-90'700), 90},
        {"logout in the future", Now().AddSeconds(30), 0},
        {"longer than an int holds", Now().AddSeconds(-3'000'000'000LL), INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player_.OfflineDate = c.offlineDate;
        // A new capture per case keeps an earlier case's line from satisfying the check.
        platform::LogCapture log;
        EXPECT_EQ(player_.GetCurrentOfflineSeconds(), c.seconds);
        EXPECT_TRUE(log.Contains("GetCurrentOfflineSeconds offlineSeconds: " + std::to_string(c.seconds)));
    }
}

}  // namespace
}  // namespace game
