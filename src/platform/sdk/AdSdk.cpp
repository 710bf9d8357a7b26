/*
 * Turns ad initialisation, loads and rewarded videos into scripted callbacks: each request asks
 * SdkAnswers for an outcome word, and the completion translates that word into calls on the
 * listener or function it was given. Showing a video first copies the ad's listeners under its
 * mutex, and the completion then works from that copy alone. The application id is held as a run
 * value, apart from the ads.
 */
#include "platform/sdk/AdSdk.h"

#include "platform/core/ServiceRegistry.h"
#include "platform/core/Settings.h"
#include "platform/sdk/SdkAnswers.h"

namespace platform {
namespace {

constexpr int kLoadErrorCode = 20001;

struct ConfiguredApp {};
std::string& ConfiguredAppId() { return RunValue<ConfiguredApp, std::string>(); }

}  // namespace

// What one Show needs on the worker: the listeners as they were when the video was shown.
struct RewardVideoAd::Show {
    std::shared_ptr<RewardAdInteractionListener> listener;
    std::shared_ptr<RewardAdInteractionListener> againListener;
    std::shared_ptr<RewardAdPlayAgainController> playAgain;
    bool watchAgain = false;

    // Close comes last on every branch, a video error included, and the reward calls come before
    // it, so a listener can settle the reward at close. A word other than "watch" or "skip" counts
    // as a video error.
    static void Play(RewardAdInteractionListener& to, const std::string& outcome) {
        to.OnAdShow();
        if (outcome == "watch") {
            to.OnVideoComplete();
            to.OnRewardVerify(true);
            to.OnRewardArrived(true);
        } else if (outcome == "skip") {
            to.OnSkippedVideo();
        } else {
            to.OnVideoError();
        }
        to.OnAdClose();
    }

    void Run(const std::string& outcome) const {
        if (listener) Play(*listener, outcome);
        // A second video needs a watched first one, the setting, a controller and a second
        // listener; a missing first listener does not prevent it. It asks for no outcome of its
        // own, so it plays as watched and uses up no scripted word.
        if (outcome != "watch" || !watchAgain || !playAgain || !againListener) return;
        bool allowed = false;
        playAgain->GetPlayAgainCondition(1, [&allowed](bool ok, const std::string&, const std::string&) { allowed = ok; });
        if (allowed) Play(*againListener, "watch");
    }
};

void RewardVideoAd::SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void RewardVideoAd::SetAgainRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener) {
    std::lock_guard lock(mutex_);
    againListener_ = std::move(listener);
}

void RewardVideoAd::SetRewardPlayAgainController(std::shared_ptr<RewardAdPlayAgainController> controller) {
    std::lock_guard lock(mutex_);
    playAgain_ = std::move(controller);
}

std::map<std::string, std::string> RewardVideoAd::GetMediaExtraInfo() const {
    return {{"expireTimestamp", "0"}, {"materialMetaIsFromPreload", "false"}};
}

void RewardVideoAd::ShowRewardVideoAd() {
    // Returning before Ask means a disposed ad uses up no scripted outcome and raises no callback.
    if (disposed_) return;
    Show show;
    {
        // The copies share ownership, so replacing a listener or releasing the ad before the
        // answer arrives does not change this showing.
        std::lock_guard lock(mutex_);
        show = {listener_, againListener_, playAgain_, Settings::Get("SDK_AD_AGAIN", "none") == "watch"};
    }
    SdkAnswers::Ask("ad", "SDK_AD_SHOW", "watch", [show](const std::string& outcome) { show.Run(outcome); });
}

void AdNative::LoadRewardVideoAd(const AdSlot& /*slot*/, std::shared_ptr<RewardVideoAdListener> listener,
                                 bool /*callbackOnMainThread*/) {
    SdkAnswers::Ask("adload", "SDK_AD_LOAD", "loaded", [listener](const std::string& outcome) {
        if (outcome == "loaded")
            listener->OnRewardVideoAdLoad(std::make_shared<RewardVideoAd>());
        else
            listener->OnError(kLoadErrorCode, "no ad to fill");
    });
}

void AdSdk::Configure(const std::string& appId, const std::string& /*appName*/, bool /*debug*/) {
    ConfiguredAppId() = appId;
}

void AdSdk::Init(const AdPrivacyConfig& /*privacy*/, std::function<void(bool, const std::string&)> done) {
    SdkAnswers::Ask("adinit", "SDK_AD_INIT", "ok", [done = std::move(done)](const std::string& outcome) {
        const bool ok = outcome == "ok";
        done(ok, ok ? "init ok" : "init failed");
    });
}

std::string AdSdk::AppId() { return ConfiguredAppId(); }

}  // namespace platform
