/*
 * Checks that work coming from other threads reaches the game only through the main thread's call
 * queue. The tests post calls directly, or script SDK outcomes through settings, then drain the
 * queue and compare what arrived, in which order and on which thread. Results are gathered mostly
 * in plain variables, which relies on the callbacks running on the main thread.
 */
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
    // One list for each posting thread, because order is only defined within a thread; how the
    // four interleave is left open.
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
    // The lists are read without a lock because RunPosted fills them on this same thread. The loop
    // ends only when all 2000 calls have run, so a lost call would keep it spinning.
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
    // The outer call posts the inner one while the queue is being drained. The first RunPosted
    // must leave it waiting, so `ran` stays 0 until the second.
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
    // Four offers earn one reward: only the first video is watched to its end, and watching again
    // within that round adds nothing.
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
    // The login answer has to be settled before Next is called, and Next's own outcome needs a
    // second settling before the counts are read.
    Settle();
    agent.Next();
    Settle();
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(enteredOnMain);
}

// A scripted run takes the answers on frames: every outcome comes on the main thread, in call
// order, when the next frame empties the call queue, and none comes from another thread.
TEST_F(SdkThreadsTest, OnFramesEveryAnswerComesOnTheMainThreadAtTheNextFrame) {
    platform::Settings::Set("SDK_TIMING", "frame");
    platform::Settings::Set("SDK_LOGIN", "ok");
    platform::Settings::Set("SDK_AGE_CHECK", "500");
    std::vector<std::string> answers;
    bool offMain = false;
    auto note = [&](const std::string& answer) {
        offMain = offMain || std::this_thread::get_id() != mainThread;
        answers.push_back(answer);
    };
    platform::LoginSdk::Init("client");
    // This callback also receives the answer to the later Startup call; Init itself adds no entry
    // to the expected list.
    platform::AgeCheckService::Init({}, [&](int code, const std::string&) { note("age " + std::to_string(code)); });
    platform::LoginSdk::Login([&](std::string token, std::exception_ptr) { note(token.empty() ? "no login" : "login"); });
    platform::LoginSdk::GetCurrentAccessToken([&](std::string token, std::exception_ptr) { note(token.empty() ? "no session" : "session"); });
    platform::AgeCheckService::Startup("player");
    // With the worker idle, an answer delivered outside the queue would already be in the list, so
    // the empty check proves that delivery waits for RunPosted.
    platform::SdkWorker::WaitIdle();
    EXPECT_TRUE(answers.empty()) << "nothing answers within the frame of the call";
    platform::MainThread::RunPosted();
    EXPECT_EQ(answers, (std::vector<std::string>{"login", "session", "age 500"}));
    EXPECT_FALSE(offMain);
}

}  // namespace
