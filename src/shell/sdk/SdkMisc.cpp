/*
 * Drives the advertising SDK: it starts it, keeps at most one loaded rewarded video, shows it and
 * turns its events into a success or failure for SdkCallback. SDK events arrive at small listener
 * objects, which post their handling to the main thread, where the SdkMisc methods change the
 * loading and viewing state. A load needs a successful SDK start first. A closed video is
 * disposed, and the preload after a success fetches the next one.
 */
#include "shell/sdk/SdkMisc.h"

#include "platform/async/Scheduler.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Settings.h"
#include "shell/sdk/AdServices.h"
#include "shell/sdk/SdkCallback.h"

namespace game {
namespace {

const char* Text(bool flag) { return flag ? "True" : "False"; }

// Writes the event's log line on the thread it arrived on, then runs its handling on the main
// thread.
void Deliver(const char* listener, const char* event, std::function<void()> handle) {
    GAME_LOG(std::string(listener) + " " + event + " isMainThread: " + Text(SdkMisc::IsMainThread()));
    platform::MainThread::Post(std::move(handle));
}

SdkMisc& Misc() { return SdkMisc::Instance(); }

// Events of the video shown first.
class RewardAdInteractionListener : public platform::RewardAdInteractionListener {
public:
    // The name only marks the log lines, so the subclass for the repeated video can share these
    // handlers and still be told apart.
    explicit RewardAdInteractionListener(const char* name = "RewardAdInteractionListener") : name_(name) {}
    void OnAdShow() override { Deliver(name_, "OnAdShow", [] { Misc().OnAdShow(); }); }
    // The empty handler leaves just the log line.
    void OnAdVideoBarClick() override { Deliver(name_, "OnAdVideoBarClick", [] {}); }
    void OnAdClose() override { Deliver(name_, "OnAdClose", [] { Misc().OnRewardAdClosed(); }); }
    void OnVideoComplete() override { Deliver(name_, "OnVideoComplete", [] { Misc().OnVideoComplete(); }); }
    void OnVideoError() override { Deliver(name_, "OnVideoError", [] { Misc().OnVideoError(); }); }
    void OnSkippedVideo() override { Deliver(name_, "OnSkippedVideo", [] { Misc().OnVideoSkip(); }); }
    // The two reward events are logged and change nothing: the payout rests on viewAdValid when
    // the video closes.
    void OnRewardVerify(bool verified) override { GAME_LOG(std::string(name_) + " OnRewardVerify " + Text(verified)); }
    void OnRewardArrived(bool verified) override { GAME_LOG(std::string(name_) + " OnRewardArrived " + Text(verified)); }

protected:
    const char* name_;
};

// Events of the second video the player chose to watch; its close does not dispose the video.
class RewardAgainAdInteractionListener : public RewardAdInteractionListener {
public:
    RewardAgainAdInteractionListener() : RewardAdInteractionListener("RewardAgainAdInteractionListener") {}
    // Calls OnAdClose() rather than OnRewardAdClosed(), so it reports the outcome without touching
    // rewardAd, which may by then hold a newly preloaded video.
    void OnAdClose() override { Deliver(name_, "OnAdClose", [] { Misc().OnAdClose(); }); }
};

class RewardAdPlayAgainController : public platform::RewardAdPlayAgainController {
public:
    void GetPlayAgainCondition(int nextPlayAgainCount, Answer answer) override {
        platform::Log("Reward GetPlayAgainCondition");
        // The count is stored on the main thread, while the answer below is given at once on the
        // arriving thread. It therefore uses the parameter and not the stored value: a count of 2
        // answers with the amount "2个".
        platform::MainThread::Post([nextPlayAgainCount] { SdkMisc::State().mNextPlayAgainCount = nextPlayAgainCount; });
        answer(true, "金币", std::to_string(nextPlayAgainCount) + "个");
    }
};

class RewardVideoLoadListener : public platform::RewardVideoAdListener {
public:
    static constexpr const char* name = "RewardVideoLoadListener";
    void OnError(int code, const std::string& message) override {
        GAME_LOG_ERROR("OnRewardError code: " + std::to_string(code));
        GAME_LOG_ERROR(message);
        // The message is captured by value, since the reference may no longer be valid when the
        // queued handling runs.
        Deliver(name, "OnError", [code, message] { Misc().OnError(code, message); });
    }
    void OnRewardVideoAdLoad(std::shared_ptr<platform::RewardVideoAd> ad) override {
        // The captured shared pointer keeps the video alive until the main thread takes it over.
        Deliver(name, "OnRewardVideoAdLoad", [ad] { Misc().OnRewardVideoLoad(ad); });
    }
};

}  // namespace

SdkMisc::Shared& SdkMisc::State() { return platform::ServiceRegistry::FindOrMake<Shared>(); }

void SdkMisc::InitSdk() {
    // Records the calling thread as the main one, so this must be called from the main thread.
    State().mainThreadId = std::this_thread::get_id();
    appId = platform::Settings::Get("AD_APP_ID");
    platform::AdSdk::Configure(appId, appName, false);
    platform::AdPrivacyConfig privacy;
    privacy.latitude = 19.9;
    privacy.longitude = 116.4;
    // The result is posted like the other events. Until it has been handled, LoadExpressRewardAd()
    // sees the flag from before this start.
    platform::AdSdk::Init(privacy, [](bool success, const std::string& message) {
        Deliver("AdSdk", "Init", [success, message] { callbackmethod(success, message); });
    });
}

void SdkMisc::callbackmethod(bool success, const std::string& message) {
    State().initSdkSuccess = success;
    GAME_LOG(std::string(success ? "SDK初始化成功" : "SDK初始化失败") + " " + Text(success) + " " +
             (success ? "SDK初始化成功信息" : "SDK初始化失败信息") + " " + message);
}

void SdkMisc::LoadExpressRewardAd() {
    if (!State().initSdkSuccess) {
        GAME_LOG(std::string("LoadExpressRewardAd 初始化sdk失败 initSdkSuccess: ") + Text(State().initSdkSuccess));
        return;
    }
    // One load at a time: a second request during a load is dropped, as the running one will fill
    // rewardAd.
    if (isAdLoading) return;
    // The old video is released before its replacement is requested, so from here until the load
    // succeeds there is nothing to show.
    if (rewardAd) rewardAd->Dispose();
    rewardAd = nullptr;
    const platform::AdSlot slot{.codeId = platform::Settings::Get("AD_SLOT_ID"),
                                .supportDeepLink = true,
                                .imageWidth = 1080,
                                .imageHeight = 1920,
                                .userId = "user123",
                                .mediaExtra = "media_extra",
                                .orientation = platform::AdOrientation::Vertical};
    // The loader is made on the first load and reused by later ones.
    if (!adLoader) adLoader = platform::AdSdk::CreateAdNative();
    platform::AdSdk::RequestPermissionIfNecessary();
    adLoader->LoadRewardVideoAd(slot, std::make_shared<RewardVideoLoadListener>(), callbackOnMainThread);
    // Setting the flag after the request works because the listener only queues its handling:
    // OnError() and OnRewardVideoLoad() run later on this same thread and cannot clear the flag
    // before it is set.
    isAdLoading = true;
}

void SdkMisc::ShowExpressRewardAd() {
    if (rewardAd) {
        rewardAd->ShowRewardVideoAd();
        return;
    }
    platform::LogError("请先加载广告");
    AdServices::Current().Toast("广告加载未完成，请稍后再试");
    // Nothing will be shown for this request: its reward is dropped and the music comes back.
    SdkCallback::Clear();
    AdServices::Current().ResumeMusic();
    // Starts a load for the next attempt; if one is already running, this returns at once.
    LoadExpressRewardAd();
}

void SdkMisc::OnError(int /*code*/, const std::string& /*message*/) {
    // Cleared before the retry, because LoadExpressRewardAd() returns early while it is set.
    isAdLoading = false;
    // With a reloadTryMax of 3, for example, a first failure leads to up to three more loads, each
    // started as soon as the previous failure is handled. The fourth failure in a row ends the
    // series.
    if (!reloadAdWhenFail || reloadTryCount >= reloadTryMax) return;
    ++reloadTryCount;
    GAME_LOG("加载广告失败，重新尝试加载 reloadTryCount: " + std::to_string(reloadTryCount));
    LoadExpressRewardAd();
}

void SdkMisc::OnRewardVideoLoad(std::shared_ptr<platform::RewardVideoAd> ad) {
    auto extra = ad->GetMediaExtraInfo();
    GAME_LOG("expireTimestamp: " + extra["expireTimestamp"]);
    GAME_LOG("materialMetaIsFromPreload: " + extra["materialMetaIsFromPreload"]);
    // Listeners go on before the video is stored, so a video found in rewardAd already reports its
    // events.
    AttachListeners(*ad);
    rewardAd = std::move(ad);
    // A success gives the next series of failures its full number of retries.
    reloadTryCount = 0;
    isAdLoading = false;
}

void SdkMisc::AttachListeners(platform::RewardVideoAd& ad) {
    ad.SetRewardAdInteractionListener(std::make_shared<RewardAdInteractionListener>());
    ad.SetAgainRewardAdInteractionListener(std::make_shared<RewardAgainAdInteractionListener>());
    ad.SetRewardPlayAgainController(std::make_shared<RewardAdPlayAgainController>());
}

void SdkMisc::OnVideoError() {
    // Marks the view invalid, so a close event that follows the error does not pay the reward.
    viewAdValid = false;
    SdkCallback::OnShowAdFail();
}

void SdkMisc::OnAdClose() {
    if (viewAdValid)
        SdkCallback::OnViewAdSuccess();
    else
        SdkCallback::OnViewAdFail();
}

void SdkMisc::OnRewardAdClosed() {
    // The outcome is only queued here, so the video is disposed and rewardAd emptied before the
    // success action runs and asks for the next preload.
    OnAdClose();
    if (rewardAd) rewardAd->Dispose();
    rewardAd = nullptr;
}

}  // namespace game
