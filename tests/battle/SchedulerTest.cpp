/*
 * Checks at which frames a scheduler calls its OnSchedule listeners. The fixture sets an interval
 * of half a second, which is 32 frames of 1/64 s, and its listener appends the current frame
 * number to firedAt. Run raises that number before it steps the frame, so a call made by Start
 * before the first step is recorded as 0.
 */
#include "battle/Scheduler.h"

#include <gtest/gtest.h>

#include "framework/core/TimerManager.h"
#include "platform/core/Time.h"
#include "support/CombatFixture.h"

namespace game::test {
namespace {

// Frames of 1/64 s land 0.5 s on an exact frame.
constexpr float Dt = 1.0f / 64;

class SchedulerTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        scheduler = std::make_unique<Scheduler>();
        scheduler->ScheduleInterval = 0.5f;
        scheduler->OnSchedule.Add([this] { firedAt.push_back(frame); });
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            Frame(Dt);
        }
    }

    std::unique_ptr<Scheduler> scheduler;
    std::vector<int> firedAt;
    int frame = 0;
};

TEST_F(SchedulerTest, StartFiresAtOnceThenEveryIntervalDroppingTheOvershoot) {
    scheduler->Start();
    Run(96);
    EXPECT_EQ(firedAt, (std::vector<int>{0, 32, 64, 96}));
}

// A refused call stays due instead of waiting for frame 64. It fires at 41, the first allowed
// frame, and the next interval counts from there: 41 + 32 = 73.
TEST_F(SchedulerTest, RefusedConditionFiresOnTheFirstAllowedFrameNotAnIntervalLater) {
    bool allowed = true;
    scheduler->OnCondition.Add([&allowed] { return allowed; });
    scheduler->Start();
    allowed = false;
    Run(40);  // the interval ran out at frame 32 while refused
    allowed = true;
    Run(1);
    EXPECT_EQ(firedAt, (std::vector<int>{0, 41}));
    Run(32);
    EXPECT_EQ(firedAt.back(), 73);
}

TEST_F(SchedulerTest, StopRemovesTheTimerAndAStartRegistersANewOneAndFiresAtOnce) {
    scheduler->Start();
    const int first = scheduler->TimerId();
    Run(10);
    scheduler->Stop();
    EXPECT_EQ(scheduler->TimerId(), 0);
    EXPECT_TRUE(scheduler->IsPaused());
    Run(64);
    EXPECT_EQ(firedAt, (std::vector<int>{0}));
    // Ten frames before the stop and 64 after it make this frame 74, and the call comes from Start
    // itself, not from an elapsed interval.
    scheduler->Start();
    EXPECT_GT(scheduler->TimerId(), first);
    EXPECT_EQ(firedAt, (std::vector<int>{0, 74}));
    Run(1);
    EXPECT_EQ(TimerManager::Instance().Count(), 1u);
}

TEST_F(SchedulerTest, PausedAndZeroTimeScaleStandStillResumeFiresAtOnce) {
    scheduler->Start();
    scheduler->Pause();
    Run(64);
    platform::Time::SetTimeScale(0);
    // Resume fires at frame 64 even at time scale zero, but the 200 frames after it add no time.
    // From frame 264 a full interval is still to run, hence 264 + 32 = 296.
    scheduler->Resume();
    Run(200);
    EXPECT_EQ(firedAt, (std::vector<int>{0, 64}));
    platform::Time::SetTimeScale(1);
    Run(32);
    EXPECT_EQ(firedAt.back(), 296);
}

TEST_F(SchedulerTest, ANewIntervalCountsFromTheNextFrame) {
    scheduler->Start();
    Run(8);
    scheduler->UpdateScheduleInterval(0.25f);
    // The eight frames already run count towards the new interval of 16 frames, so the call comes
    // at frame 16 and not at 24.
    Run(8);
    EXPECT_EQ(firedAt, (std::vector<int>{0, 16}));
}

TEST_F(SchedulerTest, ExecuteHonoursTheIntervalOnlyWhenAsked) {
    scheduler->Start();
    scheduler->Execute(true);
    EXPECT_EQ(firedAt.size(), 1u);
    scheduler->Execute(false);
    EXPECT_EQ(firedAt.size(), 2u);
}

// A scheduler dropped by an earlier timer of the same frame: its own timer, queued for removal,
// still runs once in that frame and must not reach it.
TEST_F(SchedulerTest, DroppedEarlierInTheTimerWalkIsNotReached) {
    TimerManager::Instance().AddTimer([this] { scheduler.reset(); });
    scheduler->Start();
    Run(3);
    EXPECT_EQ(firedAt, (std::vector<int>{0}));
}

}  // namespace
}  // namespace game::test
