/*
 * Checks coroutine tasks against a frame loop that the tests step by hand. A task's body runs as
 * soon as it is called, up to its first real wait, and later steps of the main loop resume it. The
 * small coroutines below finish at once, after a number of frames, or by throwing after a number
 * of frames, and the tests combine them through WhenAll, SharedTask and Forget. The main loop is
 * reached through static calls, so the fixture resets the world on both sides of a test.
 */
#include "platform/core/ServiceRegistry.h"
#include "platform/async/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"

using namespace platform;

namespace {
class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
    }
    void TearDown() override {
        MainLoop::ResetWorld();
        platform::ResetServices();
    }
};

Task<int> Answer() { co_return 42; }

Task<int> AfterFrames(int frames, int value) {
    // With 0 frames the loop never waits and the task is done when the call returns.
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return value;
}

Task<int> Failing(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    // The frame count in the message tells a test which of several failing tasks an error came
    // from.
    throw std::runtime_error("failed after " + std::to_string(frames));
    co_return 0;
}
}  // namespace

TEST_F(TaskTest, AwaitingAFinishedTaskContinuesAtOnce) {
    Task<int> done = Answer();
    ASSERT_TRUE(done.IsDone());
    bool continued = false;
    // The closure is a temporary that dies with this statement, and the coroutine reaches its
    // captures through it, so this form needs a body that finishes without suspending.
    auto user = [&]() -> Task<void> {
        int v = co_await done;
        continued = v == 42;
    }();
    EXPECT_TRUE(continued);  // no frame needed
    EXPECT_TRUE(user.IsDone());
}

TEST_F(TaskTest, NextFrameAndDelaysResumeOnLaterFrames) {
    auto t = AfterFrames(2, 7);
    EXPECT_FALSE(t.IsDone());
    MainLoop::Step(0.016f);
    EXPECT_FALSE(t.IsDone());
    MainLoop::Step(0.016f);
    ASSERT_TRUE(t.IsDone());
    EXPECT_EQ(t.Result(), 7);

    auto scaled = Delay(100);
    auto unscaled = Delay(100, true);
    Time::SetTimeScale(0);
    // Ten steps of 0.05 s give the unscaled delay 500 ms, while the scaled one gains nothing at
    // time scale 0. It needs two steps at scale 1: 50 ms, then 100 ms.
    for (int i = 0; i < 10; ++i) MainLoop::Step(0.05f);
    EXPECT_FALSE(scaled.IsDone());
    EXPECT_TRUE(unscaled.IsDone());
    Time::SetTimeScale(1);
    MainLoop::Step(0.05f);
    EXPECT_FALSE(scaled.IsDone());
    MainLoop::Step(0.05f);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(TaskTest, WhenAllWaitsForAllAndFailsWithTheFirstError) {
    // The second task finishes two frames before the first, yet the results keep the order of the
    // list.
    auto all = WhenAll(std::vector<Task<int>>{AfterFrames(3, 1), AfterFrames(1, 2)});
    ASSERT_TRUE(MainLoop::RunUntilDone(all, 10));
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

    auto slow = AfterFrames(5, 9);
    // Failing(1) throws a frame earlier than Failing(2), but the error reported is that of
    // Failing(2): first means first in the list, not in time.
    auto failing = WhenAll(std::vector<Task<int>>{Failing(2), slow, Failing(1)});
    MainLoop::Step(0.016f);
    MainLoop::Step(0.016f);
    EXPECT_FALSE(failing.IsDone());  // still waits for the slow one
    ASSERT_TRUE(MainLoop::RunUntilDone(failing, 10));
    EXPECT_TRUE(slow.IsDone());
    try {
        failing.Result();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "failed after 2");
    }
}

TEST_F(TaskTest, SharedTaskStartsOnceAndResumesAwaitersInOrderWithTheResult) {
    int starts = 0;
    SharedTask<int> shared([&] {
        ++starts;
        return AfterFrames(1, 5);
    });
    std::vector<std::string> order;
    // The closure has a name because the coroutines use its captures after their wait, so it must
    // outlive them. The name parameter is taken by value, so each coroutine keeps its own text.
    auto waiter = [&](std::string name) -> Task<void> {
        int v = co_await shared.Get();
        order.push_back(name + std::to_string(v));
    };
    auto a = waiter("a");
    auto b = waiter("b");
    auto c = waiter("c");
    MainLoop::Step(0.016f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"a5", "b5", "c5"}));
    bool late = false;
    auto d = [&]() -> Task<void> { late = (co_await shared.Get()) == 5; }();
    EXPECT_TRUE(late);  // the kept result, at once
}

TEST_F(TaskTest, SharedFailureReachesEveryAwaiter) {
    SharedTask<int> shared([] { return Failing(1); });
    int caught = 0;
    auto waiter = [&]() -> Task<void> {
        try {
            co_await shared.Get();
        } catch (const std::runtime_error&) {
            ++caught;
        }
    };
    auto a = waiter();
    auto b = waiter();
    MainLoop::Step(0.016f);
    EXPECT_EQ(caught, 2);
}

TEST_F(TaskTest, ForgottenFailureIsLogged) {
    LogCapture log;
    Failing(1).Forget();
    MainLoop::Step(0.016f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unobserved task failure: failed after 1"));
}

TEST_F(TaskTest, PostedCallsRunOnTheMainLoopInArrivalOrder) {
    std::vector<int> order;
    std::thread worker([&] {
        // The call keeps its own copy of i, since the loop has moved on by the time it runs. Only
        // the thread stepping the loop touches the vector, so it needs no lock.
        for (int i = 0; i < 100; ++i) MainThread::Post([&order, i] { order.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(order.empty());
    MainLoop::Step(0.016f);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
}
