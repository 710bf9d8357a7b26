/*
 * Drives the stage controller through battles, timed sweeps and screen changes with no battle
 * scene behind it. Recorders installed in the ports take the calls the controller sends out, while
 * its effects on power, stars, loot and experience are read from the player's records. A battle
 * test enters the stage first, sends the request, and then steps the main loop until loading is
 * over. Sweep tests move the device clock by hand, and restarts check that the state lives in the
 * saved record and not just in the controller.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/flow/CombatController.h"
#include "battle/flow/MapController.h"
#include "battle/ports/BattleHost.h"
#include "framework/core/Port.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/scene/MainLoop.h"
#include "progression/economy/EconomyFixture.h"
#include "progression/ports/HallNavigation.h"
#include "progression/stage/StageController.h"
#include "progression/support/StubBattleHost.h"
#include "platform/core/ServiceRegistry.h"

namespace game::test {
namespace {

// Hands out the same two screen objects at every call, so tabs, positions and close counts gather
// over a whole test. The tab starts at -1 to tell a choice of tab 0 from no choice at all.
class RecordingStageScreens : public StageScreens {
public:
    struct Screen : StageScreen {
        int tab = -1, index = 0, closes = 0;
        void SetTab(int t) override { tab = t; }
        int GetSiblingIndex() const override { return index; }
        void SetSiblingIndex(int i) override { index = i; }
        void CloseSelf() override { ++closes; }
    };
    std::shared_ptr<Screen> stage = std::make_shared<Screen>(), units = std::make_shared<Screen>();
    std::vector<std::string> music;
    size_t unitsShown = 0;
    // Never waits for anything, which lets the screens test expect a finished task as soon as the
    // call returns.
    platform::Task<std::shared_ptr<StageScreen>> ShowStageUI() override { co_return stage; }
    std::shared_ptr<StageScreen> ShowStageUnitUI(bool, const RowPtr<Stage>&, const RowList<StageUnit>& list) override {
        unitsShown = list.size();
        return units;
    }
    void PlayBGM(const std::string& clip, bool, float) override { music.push_back(clip); }
};

class RecordingHall : public HallNavigation {
public:
    std::vector<int> swipes;
    void SwipeScreen(int index, bool) override { swipes.push_back(index); }
    void ShowStageUI(int) override {}
};

constexpr int FirstStage = 1;  // five units; unit 1 fights combat 101, hard 1101

// Every test starts with 100 of 100 power, and the figures expected below are counted from there:
// one sweep of the first stage costs 25 and leaves 75.
class StageControllerTest : public EconomyFixture {
protected:
    // The member initialisers run before this body, so the map and stage controllers are already
    // built when these three ports are installed.
    StageControllerTest() {
        Port<BattleHost>::Install(host);
        Port<StageScreens>::Install(stageScreens);
        Port<HallNavigation>::Install(hall);
        player().SetPowerMax(100);
        player().SetPower(100);
    }
    // This body runs before the members are destroyed, so the services are reset while the
    // controllers and recorders still exist.
    ~StageControllerTest() override {
        platform::ResetServices();
    }

    RowPtr<StageUnit> Unit(int id) const { return tables().TbStageUnit().Get(id, FirstStage); }
    // Sets the scene together with the stage, so that a request finds the scene already current
    // and starts no music.
    void EnterStage() {
        players().CurrentStage = tables().TbStage().Get(FirstStage);
        players().CurrentScene = players().CurrentStage->Scene;
    }
    // What the battle does with a stage-mode win.
    void WinCurrent(int star) { players().RecordCurrentStageUnit(players().CurrentHardMode, star); }
    // Writes three-star wins straight into the records, with no battle fought; the flag picks the
    // normal or the hard list.
    void WinWholeStage(bool hard) {
        for (const auto& unit : stages.GetStageUnits(FirstStage))
            players().RecordStageUnit(hard, FirstStage, unit->Id, 3);
    }
    // Frames until the request's loading is over.
    static void Settle() {
        // Thirty steps of 1/30 s make one second of game time.
        for (int frame = 0; frame < 30; ++frame) platform::MainLoop::Step(1.0f / 30);
    }
    // Records fetched before this call belong to the earlier run; the tests ask for them again
    // afterwards to see what was really stored.
    void SaveAndRestart() {
        players().SavePlayerVo(true);
        Restart();
    }

    std::shared_ptr<StubBattleHost> host = std::make_shared<StubBattleHost>();
    std::shared_ptr<RecordingStageScreens> stageScreens = std::make_shared<RecordingStageScreens>();
    std::shared_ptr<RecordingHall> hall = std::make_shared<RecordingHall>();
    MapController map{std::make_shared<battle::CombatController>()};
    // Must stay below the map controller, from which it is built.
    StageController stages{map};
};

TEST_F(StageControllerTest, EachModeFightsItsOwnCombatAndTakesThePowerAsTheRequestGoesOut) {
    struct Case {
        bool hard;
        int combatId;
    };
    for (const Case c : {Case{false, 101}, Case{true, 1101}}) {
        EnterStage();
        // Read afresh in each round, as the second battle starts from the 95 power that the first
        // one left.
        const int power = player().Power();
        stages.RequestStageUnitBattle(c.hard, Unit(1));
        EXPECT_EQ(players().CombatMode, CombatMode::StageMode);
        EXPECT_EQ(map.currentCombatId, c.combatId) << "hard " << c.hard;
        // Checked before the frames are stepped: the power is gone when the request returns, not
        // when loading ends.
        EXPECT_EQ(player().Power(), power - 5);
        EXPECT_EQ(players().CurrentStageUnit, Unit(1));
        EXPECT_EQ(players().CurrentHardMode, c.hard);
        EXPECT_TRUE(stageScreens->music.empty()) << "the stage's scene was loaded already";
        Settle();
    }
}

TEST_F(StageControllerTest, AWonUnitIsRecordedOnceWithItsStarsAndTheNextUnitFollows) {
    EnterStage();
    // The stars rise and then fall, which shows that the latest win replaces the earlier result
    // even when it is worse: after 1, 3 and 2 the single record holds 2.
    for (const int star : {1, 3, 2}) {
        stages.RequestStageUnitBattle(false, Unit(1));
        Settle();
        WinCurrent(star);
        const auto stage = players().GetStageVo(FirstStage);
        ASSERT_TRUE(stage);
        ASSERT_EQ(stage->StageUnitVos.size(), 1u);
        EXPECT_EQ(stage->StageUnitVos.front()->Star, star);
        EXPECT_TRUE(stage->HardStageUnitVos.empty());
    }
    EXPECT_EQ(stages.GetNextStageUnit2Combat(), Unit(2));
    // Setting the current unit directly avoids fighting through the stage; unit 5 is the last of
    // its five.
    players().CurrentStageUnit = Unit(5);
    EXPECT_EQ(stages.GetNextStageUnit2Combat(), nullptr) << "the last unit has none after it";

    SaveAndRestart();
    const auto stage = players().GetStageVo(FirstStage);
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->StageUnitVos.size(), 1u);
    EXPECT_EQ(stage->StageUnitVos.front()->Star, 2);
}

// The controller tests the power itself: a request short of it is refused with the toast the
// screens show, takes nothing and starts nothing; one with just enough goes ahead.
TEST_F(StageControllerTest, ABattleOrASweepShortOfPowerIsRefusedAndTakesNothing) {
    EnterStage();
    const int sweepCost = stages.CalcStageSweepPowerCost(FirstStage);
    struct Case {
        const char* what;
        bool sweep;
        int power;
        StageRefusal refusal;
        std::string toast;
    };
    // Each pair sits on both sides of a limit: 4 and 5 power for a battle that costs 5, 24 and 25
    // for a sweep that costs 25. The passing cases therefore end with exactly 0 power.
    const Case cases[] = {
        {"battle, one short", false, 4, StageRefusal::PowerShort, "体力不足，请补充体力~"},
        {"battle, just enough", false, 5, StageRefusal::None, ""},
        {"sweep, one short", true, sweepCost - 1, StageRefusal::SweepPowerShort,
         "需要消耗体力" + std::to_string(sweepCost) + ", 体力不足哦~"},
        {"sweep, just enough", true, sweepCost, StageRefusal::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().SetPower(c.power);
        // Cleared so that a combat id left by an earlier case cannot pass for one started by this
        // request.
        map.currentCombatId = 0;
        // The question is asked before the action, and both must give the same answer; the power
        // check further down would also notice if asking had taken any.
        const StageRefusal asked = c.sweep ? stages.CanStartSweepStage(FirstStage) : stages.CanRequestStageUnitBattle();
        EXPECT_EQ(asked, c.refusal);
        EXPECT_EQ(stages.RefusalText(asked, FirstStage), c.toast);
        const StageRefusal done =
            c.sweep ? stages.StartSweepStage(false, FirstStage) : stages.RequestStageUnitBattle(false, Unit(1));
        EXPECT_EQ(done, c.refusal);
        const bool went = c.refusal == StageRefusal::None;
        EXPECT_EQ(player().Power(), went ? 0 : c.power);
        EXPECT_EQ(c.sweep ? stages.CheckStageSweeping() : map.currentCombatId == 101, went);
        Settle();
        if (c.sweep && went) stages.StopSweepStage();
    }
}

// The first stage's five units come to 5 power and 30 seconds each. A stage id that is not in the
// table costs nothing instead of failing.
TEST_F(StageControllerTest, SweepCostsFollowTheUnitCount) {
    EXPECT_EQ(stages.CalcStageSweepPowerCost(FirstStage), 25);
    EXPECT_EQ(stages.CalcStageSweepSecondCost(FirstStage), 150);
    EXPECT_EQ(stages.CalcStageSweepPowerCost(999), 0);
    EXPECT_EQ(stages.CalcStageSweepSecondCost(999), 0);
}

TEST_F(StageControllerTest, AHardSweepCompletesOnTheGameClockAcrossARestartAndPaysOut) {
    WinWholeStage(false);
    WinWholeStage(true);
    // Loot is marked as picked in both lists, so that the end of the hard sweep can be seen to
    // clear the hard marks and leave the normal ones.
    for (const auto& unit : players().GetStageVo(FirstStage)->StageUnitVos) unit->LootPicked = true;
    for (const auto& unit : players().GetStageVo(FirstStage)->HardStageUnitVos) unit->LootPicked = true;
    stages.StartSweepStage(true, FirstStage);
    EXPECT_EQ(player().Power(), 75);
    EXPECT_TRUE(stages.CheckStageSweeping());
    EXPECT_TRUE(stages.IsStageSweeping(FirstStage));

    SaveAndRestart();  // the sweep goes on while the game is closed
    int remain = 0;
    int frames = 0;
    // Integer division gives 33, plus 1 makes 34 ms a frame.
    constexpr int FrameMs = 1000 / 30 + 1;
    // The frame limit, 340 seconds of game time, turns a sweep that never completes into a failed
    // check instead of an endless loop.
    while (!stages.CheckStageSweepComplete(remain) && frames < 10000) {
        platform::DeviceClock::Advance(FrameMs);
        platform::MainLoop::Step(FrameMs / 1000.0f);
        ++frames;
    }
    EXPECT_EQ(remain, 0);
    // After 4397 frames 149.498 s have passed, which rounds to 149; frame 4398 brings 149.532 s,
    // which rounds to the full 150. The tolerance covers this step of one frame.
    EXPECT_NEAR(frames * FrameMs / 1000.0, 149.5, 0.1) << "149.5 s rounds to 150";

    const int exp = player().CurrentExp(), lv = player().Lv();
    stages.StopSweepStage();
    EXPECT_FALSE(stages.CheckStageSweeping());
    // Either change counts, because experience that raises the level can leave the current amount
    // at any figure, even the old one.
    EXPECT_TRUE(player().CurrentExp() != exp || player().Lv() != lv) << "the units' experience is paid";
    const auto stage = players().GetStageVo(FirstStage);
    for (const auto& unit : stage->HardStageUnitVos) EXPECT_FALSE(unit->LootPicked);
    for (const auto& unit : stage->StageUnitVos) EXPECT_TRUE(unit->LootPicked) << "normal mode keeps its loot";

    SaveAndRestart();
    EXPECT_FALSE(stages.CheckStageSweeping());
    for (const auto& unit : players().GetStageVo(FirstStage)->HardStageUnitVos) EXPECT_FALSE(unit->LootPicked);
}

TEST_F(StageControllerTest, TheElapsedTimeRoundsHalvesToEven) {
    struct Case {
        int64_t ms;
        bool complete;
        int remain;
    };
    // With 150 seconds to run, 148.5 rounds to the even 148 and leaves 2, where rounding halves up
    // would leave 1. 149.5 goes up to 150 and 150.5 goes down to 150, so both are complete with
    // nothing remaining.
    for (const Case c : {Case{148500, false, 2}, Case{149500, true, 0}, Case{150500, true, 0}}) {
        stages.StartSweepStage(false, FirstStage);
        platform::DeviceClock::Advance(c.ms);
        // Starts at a value no case expects, so a call that leaves it unset is noticed.
        int remain = -1;
        EXPECT_EQ(stages.CheckStageSweepComplete(remain), c.complete) << c.ms;
        EXPECT_EQ(remain, c.remain) << c.ms;
        // Ends the sweep on the player itself, passing by the controller's stop and its payout.
        // The three rounds cost 75 power in all, which the starting 100 covers.
        player().StopSweepStage();
    }
}

TEST_F(StageControllerTest, AnEarlyStopPaysNothingAndTheRefundIsCappedButNeverSilent) {
    WinWholeStage(false);
    for (const auto& unit : players().GetStageVo(FirstStage)->StageUnitVos) unit->LootPicked = true;
    player().SetPower(90);
    stages.StartSweepStage(false, FirstStage);
    EXPECT_EQ(player().Power(), 65);
    platform::DeviceClock::Advance(60 * 1000);
    player().AddPower(30);  // refilled while the sweep ran
    const int exp = player().CurrentExp();

    platform::LogCapture log;
    // The sweep took 90 down to 65 and the refill raised it to 95, so only 5 of the 25 fit under
    // the maximum of 100. The call returns what was really given back, and the other 20 appear in
    // the warning.
    EXPECT_EQ(stages.RefundSweepPower(stages.CalcStageSweepPowerCost(FirstStage)), 5);
    EXPECT_EQ(player().Power(), 100);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "20 of 25 power not returned"));
    // Only 60 of the 150 seconds have passed, so this stop pays no experience and leaves the loot
    // marks as they were.
    stages.StopSweepStage();
    EXPECT_FALSE(stages.CheckStageSweeping());
    EXPECT_EQ(player().CurrentExp(), exp);
    for (const auto& unit : players().GetStageVo(FirstStage)->StageUnitVos) EXPECT_TRUE(unit->LootPicked);
}

TEST_F(StageControllerTest, TheStageScreensOpenSwipeAndCloseThroughTheirPort) {
    auto shown = stages.ShowStageUI();
    ASSERT_TRUE(shown.IsDone());
    EXPECT_EQ(stages.ShowStageUI(1), stageScreens->stage);
    EXPECT_EQ(stageScreens->stage->tab, 1);
    // A single swipe stands for both calls above.
    EXPECT_EQ(hall->swipes, std::vector<int>{2});
    stageScreens->stage->index = 4;
    stages.ShowStageUnitUI(true, tables().TbStage().Get(FirstStage));
    EXPECT_EQ(stageScreens->unitsShown, 5u);
    // The unit screen is placed one position after the stage screen, 4 + 1, and hiding the stage
    // later closes both.
    EXPECT_EQ(stageScreens->units->index, 5);
    stages.HideStageUI();
    EXPECT_EQ(stageScreens->stage->closes, 1);
    EXPECT_EQ(stageScreens->units->closes, 1);
}

}  // namespace
}  // namespace game::test
