#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "shell/SdkFixture.h"

// Built without the rest of the shell: the agent's services are the recording ones.
std::shared_ptr<game::AdServices> game::DefaultAdServices() { return std::make_shared<sdktest::RecordingAdServices>(); }

namespace {

class SdkThreadsTest : public sdktest::SdkTest {};

TEST_F(SdkThreadsTest, CallsPostedFromManyThreadsRunOnTheMainThreadInArrivalOrder) {
    constexpr int kThreads = 4;
    constexpr int kCalls = 500;
    std::vector<int> seen[kThreads];
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCalls; ++i)
                platform::MainThread::Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    seen[t].push_back(i);
                });
        });
    while (true) {  // the main loop drains while the threads post
        platform::MainThread::RunPosted();
        size_t total = 0;
        for (auto& list : seen) total += list.size();
        if (total == kThreads * kCalls) break;
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(offMain, 0);
    for (auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<size_t>(kCalls));
        for (int i = 0; i < kCalls; ++i) EXPECT_EQ(list[i], i);
    }
}

TEST_F(SdkThreadsTest, ACallPostedWhileTheQueueRunsWaitsForTheNextFrame) {
    int ran = 0;
    platform::MainThread::Post([&ran] { platform::MainThread::Post([&ran] { ++ran; }); });
    platform::MainThread::RunPosted();
    EXPECT_EQ(ran, 0);
    platform::MainThread::RunPosted();
    EXPECT_EQ(ran, 1);
}

TEST_F(SdkThreadsTest, VideoOutcomesFromTheWorkerRewardOnceOnTheMainThread) {
    platform::Settings::Set("SDK_AD_SHOW", "watch,skip,fail");
    platform::Settings::Set("SDK_AD_AGAIN", "watch");
    ReadyVideo();
    // watched (then watched again), closed early, no video held (a load starts), failed to play
    for (int i = 0; i < 4; ++i) {
        Offer();
        Settle();
        services->now = services->now.AddSeconds(1);
    }
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(services->calls.back(), "music resume");
    EXPECT_TRUE(onMainThread);
    EXPECT_TRUE(laterFrame);
}

TEST_F(SdkThreadsTest, ALoginFromTheWorkerEntersTheGameOnceOnTheMainThread) {
    platform::Settings::Set("SDK_AGE_CHECK", "9002,500,500");
    int entered = 0;
    bool enteredOnMain = false;
    auto& agent = game::LoginAgent::Instance();
    agent.EnterGameAction = [&] {
        ++entered;
        enteredOnMain = std::this_thread::get_id() == mainThread;
    };
    agent.InitLoginSdk();
    agent.TryLogin();
    Settle();
    agent.Next();
    Settle();
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(enteredOnMain);
}

}  // namespace
