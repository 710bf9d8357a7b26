/*
 * Plays the part of the video SDK by calling the stub's events by hand and checks when the reward
 * is paid. Show stores the reward as the pending callback, complete and error events set flags,
 * and the close event turns them into an outcome that is queued for a later main-loop frame. The
 * manager, the stub and the pending reward are shared by the whole process, so each test has to
 * start and end with them cleared.
 */
#include <gtest/gtest.h>

#include "platform/core/ServiceRegistry.h"
#include "platform/async/Scheduler.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/scene/MainLoop.h"
#include "shell/ads/CallBackEvent.h"
#include "shell/ads/SDKManager.h"
#include "shell/ads/StubSDKManager.h"

namespace {

using game::AdType;
using game::CallBackEvent;
using game::SDKManager;
using game::StubSDKManager;

// The older ad layer on a pinned device clock, its flags and pending reward cleared per test.
class LegacyAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::MainLoop::ResetWorld();
        platform::DeviceClock::SetFake(1'800'000'000'000, 0);
        CallBackEvent::clearVideoCallBack();
        // The manager outlives a test, and a click time left from an earlier one could make the
        // first request look like a repeat.
        SDKManager::Instance().adVideoClickTime = 0;
    }
    void TearDown() override {
        // Runs outcomes still waiting in the queue before the pending reward is cleared and the
        // services are reset, so none reaches the next test.
        platform::MainLoop::Step(0.016f);
        CallBackEvent::clearVideoCallBack();
        platform::ResetServices();
    }
    static void Frame() { platform::MainLoop::Step(0.016f); }
    // Asks for a video whose reward counts into `rewards`.
    void Show(int& rewards) {
        // The clock is pinned, so it moves only when told to. A full second puts each request well
        // outside the 0.2 s in which a repeat is ignored.
        platform::DeviceClock::Advance(1000);
        SDKManager::Instance().ShowADVideo(AdType::None, [&rewards] { ++rewards; });
    }
    StubSDKManager& stub() { return StubSDKManager::Instance(); }
};

TEST_F(LegacyAdTest, AWatchedVideoPaysItsRewardOnceOnALaterFrame) {
    int rewards = 0;
    platform::LogCapture log;
    Show(rewards);
    EXPECT_TRUE(log.Contains("ShowADVideoSuccess, _advType: None"));
    stub().OnVideoComplete();
    stub().OnAdClose();
    EXPECT_EQ(rewards, 0) << "the outcome waits for the main-thread queue";
    Frame();
    EXPECT_EQ(rewards, 1);
    // The success flag stays readable after the reward is paid, while adOnComplete is already used
    // up; that is why the second close below cannot pay again.
    EXPECT_TRUE(stub().isShowAdSuccess);
    EXPECT_GE(stub().endShowAdTime, 0);
    EXPECT_LT(stub().endShowAdTime, 60) << "the second of the game clock";
    EXPECT_FALSE(stub().adOnComplete);
    stub().OnAdClose();  // a second close reports a video that did not finish
    Frame();
    EXPECT_EQ(rewards, 1);
}

TEST_F(LegacyAdTest, FailedClosedOrRepeatedShowsPayNothing) {
    struct Case {
        const char* name;
        void (*outcome)(StubSDKManager&);
    };
    // The last case shows that an error outweighs a completion that follows it in the same video.
    const Case cases[] = {
        {"video error", [](StubSDKManager& s) { s.OnVideoError(); s.OnAdClose(); }},
        {"closed early", [](StubSDKManager& s) { s.OnAdClose(); }},
        {"error, then complete", [](StubSDKManager& s) { s.OnVideoError(); s.OnVideoComplete(); s.OnAdClose(); }},
    };
    for (const Case& c : cases) {
        int rewards = 0;
        Show(rewards);
        c.outcome(stub());
        EXPECT_TRUE(CallBackEvent::Current().videoCallBack) << c.name << ": cleared only on the main thread";
        // The close has only queued the outcome; this frame carries it out, dropping the pending
        // reward without running it.
        Frame();
        EXPECT_FALSE(CallBackEvent::Current().videoCallBack) << c.name;
        EXPECT_EQ(rewards, 0) << c.name;
    }

    int first = 0, second = 0;
    Show(first);
    platform::DeviceClock::Advance(-900);  // 0.1 s after the accepted request
    SDKManager::Instance().ShowADVideo(AdType::None, [&second] { ++second; });
    stub().OnVideoComplete();
    stub().OnAdClose();
    Frame();
    EXPECT_EQ(first, 1) << "a request within 0.2 s is ignored and keeps the pending reward";
    EXPECT_EQ(second, 0);
}

TEST_F(LegacyAdTest, AnErrorLeftFromTheLastVideoFailsTheNextShowAtOnce) {
    int rewards = 0;
    // No video is open here, so no close event follows to use up the error flag, and the next show
    // finds it still set.
    stub().OnVideoError();
    EXPECT_FALSE(stub().isShowAdSuccess);
    Show(rewards);
    EXPECT_FALSE(CallBackEvent::Current().videoCallBack) << "the show-start check clears the reward at once";
    // The failed show has used up the error, so it does not spoil the one after it.
    EXPECT_FALSE(stub().adOnError);

    platform::LogCapture log;
    // With no reward pending, the call logs an error instead of running an empty callback.
    CallBackEvent::VideoActionInvoke();
    Frame();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "视频回调：videoActionInvoke() why videoCallBack is null!!!"));

    stub().LoadRewardVideo();
    EXPECT_TRUE(stub().isAdvLoading);
    // A failed load has to end the loading state too, or the flag would stay set.
    stub().OnRewardVideoLoadError();
    EXPECT_FALSE(stub().isAdvLoading);
    SDKManager::Instance().EnterGame();
    EXPECT_TRUE(SDKManager::Instance().isFlyDamageNumber) << "the A/B setting is always empty";
}

}  // namespace
