/*
 * Tests an owner object that registers timers with the global TimerManager and ends them when it
 * is destroyed. Frame plays one tick in the order time, timers, delayed calls, and Reset clears
 * these three global services around each test. Callbacks count their runs, and TimerManager's own
 * count shows whether anything was left registered.
 */
#include "framework/core/OwnedTimers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "framework/core/TimerManager.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"

using game::OwnedTimers;
using game::TimerManager;
using platform::Time;

namespace {

class OwnedTimersTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        TimerManager::ResetInstance();
        platform::Scheduler::Clear();
        Time::Reset();
    }
    static void Frame(float dt = 1.0f) {
        // The timers read the frame time, so it has to be set before they are updated. The default
        // of 1 s makes a 1 s timer due in each frame.
        Time::BeginFrame(dt);
        TimerManager::Instance().Update();
        platform::Scheduler::RunDue(dt, dt);
    }
};

TEST_F(OwnedTimersTest, RepeatRunsUntilRemovedAndOnceLeavesTheListWhenItFires) {
    OwnedTimers timers;
    int repeats = 0, onces = 0;
    int repeat = timers.Repeat(1.0f, [&repeats] { ++repeats; });
    timers.Once(2.0f, [&onces] { ++onces; });
    EXPECT_EQ(timers.Count(), 2u);

    Frame();
    Frame();
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(onces, 1);
    EXPECT_EQ(timers.Count(), 1u) << "the fired one-shot is no longer held";

    timers.Remove(repeat);
    // Remove takes the id by reference and sets it to 0, so the caller keeps no stale id.
    EXPECT_EQ(repeat, 0);
    Frame();
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(TimerManager::Instance().Count(), 0u);
}

// The service still runs a timer removed earlier in the same walk; an owned one does not, so an
// owner destroyed by one of the frame's callbacks is never called after it.
TEST_F(OwnedTimersTest, AnOwnerDestroyedInTheWalkIsNotCalledLaterInIt) {
    std::optional<OwnedTimers> owner(std::in_place);
    int stopped = 0, ownerCalls = 0;
    int stop = 0;
    OwnedTimers killer;
    stop = killer.Repeat(1.0f, [&] {
        ++stopped;
        owner.reset();
        killer.Remove(stop);
    });
    // Added after the killer, and timers run in the order they were added, so both of these are
    // due and still ahead in the walk when the owner goes.
    owner->Repeat(1.0f, [&ownerCalls] { ++ownerCalls; });
    owner->Once(1.0f, [&ownerCalls] { ++ownerCalls; });

    Frame();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(ownerCalls, 0);
    Frame();
    EXPECT_EQ(TimerManager::Instance().Count(), 0u) << "the owner's timers went with it";
}

TEST_F(OwnedTimersTest, RemoveAllEndsTimersAndDropsDelayedCallsButTheOwnerStartsAfresh) {
    OwnedTimers timers;
    int calls = 0;
    timers.Repeat(1.0f, [&calls] { ++calls; });
    timers.After(1.0f, [&calls] { ++calls; });
    timers.RemoveAll();
    Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(timers.Count(), 0u);

    timers.After(1.0f, [&calls] { ++calls; });
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(OwnedTimersTest, AnOwnerOutlivingTheTimerServiceLeavesItGone) {
    std::optional<OwnedTimers> timers(std::in_place);
    timers->Repeat(1.0f, [] {});
    TimerManager::ResetInstance();
    // The service is already gone here. The owner's destructor must not go through Instance(),
    // which would build a new one.
    timers.reset();
    EXPECT_FALSE(TimerManager::HasInstance());
}

}  // namespace
