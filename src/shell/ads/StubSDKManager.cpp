/*
 * Tracks a video's outcome in two flags and, on close, turns them into one CallBackEvent result
 * before resetting them.
 */
#include "shell/ads/StubSDKManager.h"

#include "platform/core/Settings.h"
#include "shell/ads/CallBackEvent.h"

namespace game {
namespace {
constexpr const char* kSlotSetting = "LEGACY_AD_SLOT_ID";
}

bool StubSDKManager::StartShowCheck() {
    const bool ok = !adOnError;
    if (!ok) CallBackEvent::StartShowCheckError(curAdvType);
    // Reset on failure too, so one error fails only one check.
    adOnComplete = adOnError = false;
    return ok;
}

bool StubSDKManager::StartShowCheck(AdType advType) {
    // Stored first, because the check reports an error with this type.
    curAdvType = advType;
    return StartShowCheck();
}

void StubSDKManager::OnVideoError() {
    isShowAdSuccess = false;
    adOnError = true;
}

void StubSDKManager::OnAdClose() {
    // An error outranks completion: with both flags set, the reward is dropped.
    if (adOnError)
        CallBackEvent::VideoActionError(curAdvType);
    else if (adOnComplete)
        CallBackEvent::VideoActionInvoke();
    else
        CallBackEvent::VideoCloseNotComplete();
    adOnComplete = adOnError = false;
}

int StubSDKManager::RewardVideoSlotId() const { return platform::Settings::GetInt(kSlotSetting, 0); }

std::string StubSDKManager::RewardVideoSlotIdText() const { return std::to_string(RewardVideoSlotId()); }

}  // namespace game
