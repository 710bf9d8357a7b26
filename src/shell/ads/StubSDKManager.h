#pragma once
#include <string>

#include "framework/core/Singleton.h"
#include "shell/ads/AdType.h"

namespace game {

// The empty shell of a publisher SDK under the older rewarded-video layer: its operations only
// keep flags, and its close handler reports the outcome to CallBackEvent. No SDK calls it.
//
// Setting: LEGACY_AD_SLOT_ID (the layer's rewarded-video slot).
class StubSDKManager : public Singleton<StubSDKManager> {
public:
    static constexpr const char* BloodAbKey = "blood_ab";

    double startShowAdTime = 0;
    double endShowAdTime = 0;
    bool isShowAdSuccess = false;
    AdType curAdvType = AdType::None;
    bool adOnComplete = false;
    bool adOnError = false;
    bool isAdvLoading = false;

    // False (and the reward cleared) after a video error; both outcome flags are reset.
    bool StartShowCheck();
    bool StartShowCheck(AdType advType);

    void LoadRewardVideo() { isAdvLoading = true; }
    void OnRewardVideoLoad() { isAdvLoading = false; }
    void OnRewardVideoLoadError() { isAdvLoading = false; }
    bool IsRewardVideoLoaded() const { return true; }

    void OnVideoComplete() { adOnComplete = true; }
    void OnVideoError();
    void OnAdShow() {}
    void OnVideoSkip() {}
    void OnAdClose();

    int RewardVideoSlotId() const;
    std::string RewardVideoSlotIdText() const;
    std::string GetABValue(const std::string&) const { return {}; }

private:
    friend class Singleton<StubSDKManager>;
    StubSDKManager() = default;
};

}  // namespace game
