/*
 * Tests a handle that owns one TimerManager timer by its id and removes the timer when the handle
 * is destroyed or given another. It converts to the id, and 0 means it holds nothing. Moving
 * passes the id on, and Release lets go without removing the timer.
 */
#include "framework/core/TimerHandle.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "framework/core/TimerManager.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Time.h"

using game::TimerHandle;
using game::TimerManager;
using platform::Time;

namespace {

class TimerHandleTest : public ::testing::Test {
protected:
    void TearDown() override {
        platform::ResetServices();
    }
    void Frame(float dt = 1.0f) {
        Time::BeginFrame(dt);
        TimerManager::Instance().Update();
    }
    // `fired` is captured by reference, so it has to live as long as the timer may fire, which can
    // be longer than the handle.
    TimerHandle Counting(int& fired) { return TimerHandle(TimerManager::Instance().AddTimer(1.0f, [&fired] { ++fired; })); }
};

TEST_F(TimerHandleTest, TheTimerEndsWithItsHandle) {
    int fired = 0;
    int id = 0;
    {
        TimerHandle handle = Counting(fired);
        id = handle;
        EXPECT_GT(id, 0);
        Frame();
        EXPECT_EQ(fired, 1);
    }
    Frame();
    Frame();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(TimerManager::Instance().GetTimer(id), nullptr);
}

TEST_F(TimerHandleTest, MovingHandsTheTimerOverAndAnotherTimerReplacesTheHeldOne) {
    int first = 0, second = 0;
    TimerHandle holder = Counting(first);
    const int firstId = holder;
    TimerHandle taker = std::move(holder);
    // The emptied handle reads 0, so its destructor cannot remove the timer that `taker` now owns.
    EXPECT_EQ(holder, 0);
    EXPECT_EQ(taker, firstId);

    taker = Counting(second);
    Frame();
    EXPECT_EQ(first, 0) << "the replaced timer was removed";
    EXPECT_EQ(second, 1);

    taker.Release();
    EXPECT_EQ(taker, 0);
    Frame();
    EXPECT_EQ(second, 2) << "a released timer keeps running";
}

TEST_F(TimerHandleTest, AHandleOutlivingTheTimerServiceLeavesItGone) {
    int fired = 0;
    std::optional<TimerHandle> handle(Counting(fired));
    // The service goes first, so a handle that removed its timer through Instance() would bring
    // the service back.
    TimerManager::ResetInstance();
    handle.reset();
    EXPECT_FALSE(TimerManager::HasInstance());
}

}  // namespace
