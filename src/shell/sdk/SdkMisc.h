#pragma once
#include <memory>
#include <string>
#include <thread>

#include "framework/core/Singleton.h"
#include "platform/sdk/AdSdk.h"

namespace game {

// The layer over the advertising SDK: configuration, initialisation, loading with retries,
// showing, and the SDK's listener events. The SDK may call a listener on any thread; every
// listener writes its log line where it is called and then queues its handling on the
// main-thread call queue, so all of this object's state is touched on the main thread only.
//
// Settings: AD_APP_ID (the advertising application id), AD_SLOT_ID (the rewarded-video slot).
class SdkMisc : public Singleton<SdkMisc> {
public:
    static constexpr const char* appName = "玄穹演武台";
    static constexpr bool callbackOnMainThread = true;

    static bool IsMainThread() { return std::this_thread::get_id() == State().mainThreadId; }

    void InitSdk();
    static void callbackmethod(bool success, const std::string& message);
    void LoadExpressRewardAd();
    void ShowExpressRewardAd();
    bool IsRewardAdLoaded() const { return rewardAd != nullptr; }
    bool CheckAdLoading() const { return isAdLoading; }

    // Handlers the listeners run on the main thread.
    void OnError(int code, const std::string& message);
    void OnRewardVideoLoad(std::shared_ptr<platform::RewardVideoAd> ad);
    void OnAdShow() { viewAdValid = true; }
    void OnVideoSkip() { viewAdValid = false; }
    void OnVideoComplete() { viewAdValid = true; }
    void OnVideoError();
    void OnAdClose();
    // The close of the video shown first: the outcome, then the video is disposed.
    void OnRewardAdClosed();

    // What the static listeners share, for the run.
    struct Shared {
        std::thread::id mainThreadId;
        bool initSdkSuccess = false;
        int mNextPlayAgainCount = 0;
    };
    static Shared& State();

    std::shared_ptr<platform::AdNative> adLoader;
    std::shared_ptr<platform::RewardVideoAd> rewardAd;
    std::string appId;
    bool viewAdValid = false;
    bool isAdLoading = false;
    bool reloadAdWhenFail = true;
    int reloadTryMax = 5;
    int reloadTryCount = 0;

private:
    friend class Singleton<SdkMisc>;
    SdkMisc() = default;
    void AttachListeners(platform::RewardVideoAd& ad);
};

}  // namespace game
