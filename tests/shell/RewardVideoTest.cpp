/*
 * Takes the rewarded video through loading, offering, playing and closing, and checks both the
 * reward and the order of its side effects. Loads and shows are answered on a worker thread
 * according to the settings, while music, toasts and events go to a recording service whose list
 * is compared entry by entry. ReadyVideo has to come before an offer that is meant to play, and
 * Settle has to follow the offer before the reward can be counted. The game clock moves only when
 * a test moves it, which matters because offers close together are dropped.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "shell/SdkFixture.h"

using game::SdkAgent;
using game::SdkMisc;
using Calls = std::vector<std::string>;

namespace {

// The recording service puts "toast " in front of each text, so the expected entries carry it too.
constexpr const char* kNotLoaded = "toast 广告加载未完成，请稍后再试";
constexpr const char* kSkipped = "toast 播放视频失败，请稍后再试~";
constexpr const char* kVideoError = "toast 视频加载失败，请检查网络后重试";

class RewardVideoTest : public sdktest::SdkTest {};

}  // namespace

TEST_F(RewardVideoTest, EachOutcomeOfAShownVideo) {
    // The calls are compared as a whole, so an extra or misplaced entry fails the row just as a
    // missing one does.
    struct Case {
        const char* show;
        const char* again;
        int rewards;
        Calls calls;
        bool preloads;
    };
    // In the "fail" row the error and the close both report: first the error toast and a resume,
    // then the skipped toast and a second resume.
    const Case cases[] = {
        {"watch", "none", 1, {"music stop", "event ADClick ADDoubleLoot", "music resume"}, true},
        // the second close through the watch-again listener finds no reward left: it only preloads
        // and resumes the music
        {"watch", "watch", 1, {"music stop", "event ADClick ADDoubleLoot", "music resume", "music resume"}, true},
        {"skip", "none", 0, {"music stop", "event ADClick ADDoubleLoot", kSkipped, "music resume"}, false},
        {"fail", "none", 0,
         {"music stop", "event ADClick ADDoubleLoot", kVideoError, "music resume", kSkipped, "music resume"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.show) + " again " + c.again);
        // Each row starts from reset services and a zero count. The flags onMainThread and
        // laterFrame are not reset, so one bad reward makes the later rows fail as well.
        Forget();
        SetUp();
        rewards = 0;
        platform::Settings::Set("SDK_AD_SHOW", c.show);
        platform::Settings::Set("SDK_AD_AGAIN", c.again);
        platform::Settings::Set("SDK_AD_LOAD", "loaded,fail");  // only the first load fills
        ReadyVideo();
        ASSERT_TRUE(SdkMisc::Instance().IsRewardAdLoaded());

        Offer();
        EXPECT_EQ(rewards, 0);  // nothing before the SDK has answered
        Settle();
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_TRUE(onMainThread);
        EXPECT_TRUE(laterFrame);
        EXPECT_EQ(services->calls, c.calls);
        EXPECT_FALSE(game::SdkCallback::Current().viewCallBack);
        // After a watched video the next load fails and its retries use up the limit, leaving 5. A
        // skipped or failed video starts no load, so the counter stays at 0.
        EXPECT_FALSE(SdkMisc::Instance().IsRewardAdLoaded());  // closed videos are disposed
        // a watched video preloads the next one (here the second load fails and is retried)
        EXPECT_EQ(SdkMisc::Instance().reloadTryCount, c.preloads ? 5 : 0);
    }
}

TEST_F(RewardVideoTest, ASuccessfulViewPreloadsTheNextVideo) {
    ReadyVideo();
    Offer();
    Settle();
    // Without this step the second offer would come at the same game time as the first and be
    // ignored.
    services->now = services->now.AddSeconds(1);
    Offer();
    Settle();
    EXPECT_EQ(rewards, 2);
    EXPECT_TRUE(SdkMisc::Instance().IsRewardAdLoaded());
}

TEST_F(RewardVideoTest, WithoutAVideoTheOfferTellsThePlayerResumesTheMusicAndDropsTheReward) {
    // The first request and its five retries use up the six failures. The seventh answer is left
    // for the load that the offer itself starts.
    platform::Settings::Set("SDK_AD_LOAD", "fail,fail,fail,fail,fail,fail,loaded");
    ReadyVideo();
    ASSERT_FALSE(SdkMisc::Instance().IsRewardAdLoaded());
    Offer();
    // Read before any frame has run: an offer without a video ends within the call, and the music
    // is resumed there too.
    EXPECT_EQ(services->calls, (Calls{"music stop", "event ADClick ADDoubleLoot", kNotLoaded, "music resume"}));
    EXPECT_FALSE(game::SdkCallback::Current().viewCallBack);
    Settle();  // the offer started a load, which fills
    ASSERT_TRUE(SdkMisc::Instance().IsRewardAdLoaded());

    services->now = services->now.AddSeconds(1);
    // A counter of its own tells the new reward from the dropped one, which a later video must not
    // bring back.
    int later = 0;
    SdkAgent::Instance().ShowExpressRewardAd("ADRebirth", [&later] { ++later; });
    Settle();
    EXPECT_EQ(rewards, 0);  // the dropped reward never runs
    EXPECT_EQ(later, 1);
}

TEST_F(RewardVideoTest, OffersCloserThan200MsOfGameTimeAreIgnored) {
    struct Case {
        int64_t afterMs;
        int rewards;
    };
    // The limit itself passes: 199 ms after the first offer leaves one reward, while 200 ms gives
    // two.
    for (const Case& c : {Case{199, 1}, Case{200, 2}}) {
        SCOPED_TRACE(c.afterMs);
        Forget();
        SetUp();
        rewards = 0;
        ReadyVideo();
        Offer();
        Settle();
        services->now = services->now.AddMilliseconds(c.afterMs);
        // Starts after the first offer, so the message can only come from the second.
        platform::LogCapture log;
        Offer();
        Settle();
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(log.Contains("ShowExpressRewardAd，点击不能超过200ms"), c.rewards == 1);
    }
}

TEST_F(RewardVideoTest, WithAdvertisingOffEveryOfferRewardsAtOnce) {
    for (const char* off : {"flag", "editor"}) {
        SCOPED_TRACE(off);
        Forget();
        SetUp();
        rewards = 0;
        if (std::string(off) == "flag")
            game::GameConfig::Current().StartupAd = false;
        else
            platform::Settings::Set("PLAYING_IN_EDITOR", "true");
        // Both offers come at the same game time and with no frame in between, yet both reward:
        // neither the 200 ms limit nor the SDK's answer is waited for.
        Offer();
        Offer();
        EXPECT_EQ(rewards, 2);
        EXPECT_TRUE(services->calls.empty());
        // With advertising off a load request is dropped, so nothing is left loading.
        SdkAgent::Instance().LoadExpressRewardAd();
        EXPECT_FALSE(SdkMisc::Instance().CheckAdLoading());
    }
}

TEST_F(RewardVideoTest, FailedLoadsAreRetriedFiveTimesUntilALoadSucceeds) {
    platform::Settings::Set("SDK_AD_LOAD", "fail");
    platform::LogCapture log;
    ReadyVideo();
    EXPECT_EQ(SdkMisc::Instance().reloadTryCount, 5);
    auto errors = [&log] {
        size_t n = 0;
        // A search that may only match at position 0 is a test for the prefix, so lines that
        // merely contain the text are not counted.
        for (const auto& line : log.Lines()) n += line.message.rfind("OnRewardError code", 0) == 0;
        return n;
    };
    EXPECT_EQ(errors(), 6u);  // one request and five retries
    // The counter still stands at 5, so this request fails without retries. Only a successful load
    // sets it back to 0, as the last part shows.
    SdkAgent::Instance().LoadExpressRewardAd();
    Settle();
    EXPECT_EQ(errors(), 7u);  // a new request, no retry

    platform::Settings::Set("SDK_AD_LOAD", "loaded");
    SdkAgent::Instance().LoadExpressRewardAd();
    Settle();
    EXPECT_EQ(SdkMisc::Instance().reloadTryCount, 0);
    EXPECT_TRUE(SdkMisc::Instance().IsRewardAdLoaded());
}

TEST_F(RewardVideoTest, AFailedInitialisationBlocksEveryLoad) {
    // Set before ReadyVideo, which initialises the SDK as its first step.
    platform::Settings::Set("SDK_AD_INIT", "fail");
    platform::LogCapture log;
    ReadyVideo();
    EXPECT_FALSE(SdkMisc::State().initSdkSuccess);
    EXPECT_TRUE(log.Contains("LoadExpressRewardAd 初始化sdk失败 initSdkSuccess: False"));
    Offer();
    Settle();
    EXPECT_EQ(rewards, 0);
    // Index 2 follows the music stop and the click event, the two entries an offer makes before it
    // looks for a video.
    EXPECT_EQ(services->calls.at(2), kNotLoaded);
    EXPECT_FALSE(SdkMisc::Instance().CheckAdLoading());
}

TEST_F(RewardVideoTest, TheSdkIsConfiguredFromTheSettings) {
    // Replaces the id from SetUp before the SDK is initialised.
    platform::Settings::Set("AD_APP_ID", "7001");
    ReadyVideo();
    EXPECT_EQ(platform::AdSdk::AppId(), "7001");
    EXPECT_EQ(SdkMisc::Instance().appId, "7001");
}

TEST_F(RewardVideoTest, AHeldVideoPlaysOutWhenTheFrontEndAnswers) {
    platform::Settings::Set("SDK_AD_SHOW", "ask");
    ReadyVideo();
    Offer();
    Settle();
    ASSERT_EQ(platform::SdkAnswers::Pending().size(), 1u);
    EXPECT_EQ(platform::SdkAnswers::Pending().front().topic, "ad");
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(services->calls.back(), "event ADClick ADDoubleLoot");  // the music stays off meanwhile
    // The answer only releases the video. The reward and the music follow once frames have run.
    EXPECT_TRUE(platform::SdkAnswers::Answer("ad", "watch"));
    Settle();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(services->calls.back(), "music resume");
}
