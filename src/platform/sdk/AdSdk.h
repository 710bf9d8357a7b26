#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace platform {

// The stand-in rewarded-video advertising SDK. Every callback arrives on the SDK worker thread,
// whatever the caller asked for with its main-thread flag.

struct AdPrivacyConfig {
    bool canUseWifiState = false;
    bool canUseLocation = false;
    bool canReadAppList = false;
    bool canUsePhoneState = false;
    bool canUseWriteExternal = false;
    std::string macAddress;
    double latitude = 0;
    double longitude = 0;
    std::string imei;
    std::string oaid;
    bool canUseAndroidId = true;
};

enum class AdOrientation { Vertical, Horizontal };

struct AdSlot {
    std::string codeId;
    bool supportDeepLink = false;
    int imageWidth = 0;
    int imageHeight = 0;
    std::string userId;
    std::string mediaExtra;
    AdOrientation orientation = AdOrientation::Vertical;
};

// The events of one shown video: shown, then skipped, completed or a video error, then closed.
class RewardAdInteractionListener {
public:
    virtual ~RewardAdInteractionListener() = default;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnSkippedVideo() = 0;
    virtual void OnRewardVerify(bool verified) = 0;
    virtual void OnRewardArrived(bool verified) = 0;
};

// Asked after a watched video whether the player may watch another one.
class RewardAdPlayAgainController {
public:
    using Answer = std::function<void(bool allowed, const std::string& rewardName, const std::string& rewardCount)>;
    virtual ~RewardAdPlayAgainController() = default;
    virtual void GetPlayAgainCondition(int nextPlayAgainCount, Answer answer) = 0;
};

// A loaded video. Listeners are set on the main thread before Show; Show plays the video with the
// outcome of the setting SDK_AD_SHOW, and SDK_AD_AGAIN says whether the player takes the second
// video the play-again controller allows.
class RewardVideoAd : public std::enable_shared_from_this<RewardVideoAd> {
public:
    void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener);
    void SetAgainRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener);
    void SetRewardPlayAgainController(std::shared_ptr<RewardAdPlayAgainController> controller);
    std::map<std::string, std::string> GetMediaExtraInfo() const;
    void ShowRewardVideoAd();
    void Dispose() { disposed_ = true; }
    bool IsDisposed() const { return disposed_; }

private:
    struct Show;
    std::mutex mutex_;
    std::shared_ptr<RewardAdInteractionListener> listener_;
    std::shared_ptr<RewardAdInteractionListener> againListener_;
    std::shared_ptr<RewardAdPlayAgainController> playAgain_;
    std::atomic<bool> disposed_{false};
};

class RewardVideoAdListener {
public:
    virtual ~RewardVideoAdListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
};

// The ad loader: each load ends with exactly one of loaded or error (setting SDK_AD_LOAD).
class AdNative {
public:
    void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener,
                           bool callbackOnMainThread);
};

class AdSdk {
public:
    static void Configure(const std::string& appId, const std::string& appName, bool debug);
    // Completes with the outcome of SDK_AD_INIT.
    static void Init(const AdPrivacyConfig& privacy, std::function<void(bool success, const std::string& message)> done);
    static std::shared_ptr<AdNative> CreateAdNative() { return std::make_shared<AdNative>(); }
    static void RequestPermissionIfNecessary() {}
    // The application id given to Configure (empty before).
    static std::string AppId();
};

}  // namespace platform
