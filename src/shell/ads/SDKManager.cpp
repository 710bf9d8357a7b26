/*
 * Accepts or ignores requests to show a video, stores the reward callback with CallBackEvent and
 * runs the show checks of StubSDKManager.
 */
#include "shell/ads/SDKManager.h"

#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "shell/ads/CallBackEvent.h"
#include "shell/ads/StubSDKManager.h"

namespace game {

SDKManager& SDKManager::Instance() { return platform::ServiceRegistry::FindOrMake<SDKManager>(); }

// One millisecond is 10,000 ticks of 100 ns.
int64_t SDKManager::NowTicks() { return platform::DeviceClock::LocalNowMs() * 10'000; }

void SDKManager::ShowADVideo(AdType advType, std::function<void()> callback) {
    const int64_t now = NowTicks();
    // A tap 150 ms after the last accepted one gives 1,500,000 ticks and is ignored. Ignored taps
    // do not restart the spacing, as the time is stored only below.
    if (now - adVideoClickTime < ClickSpacingTicks) return;
    adVideoClickTime = now;
    if (callback) CallBackEvent::SetVideoCallBack(std::move(callback), advType);
    StubSDKManager::Instance().StartShowCheck();
    ShowADVideoSuccess(advType);
}

void SDKManager::ShowADVideoSuccess(AdType advType) {
    GAME_LOG(std::string("ShowADVideoSuccess, _advType: ") + AdTypeName(advType));
    StubSDKManager::Instance().StartShowCheck(advType);
}

void SDKManager::EnterGame() {
    isFlyDamageNumber = StubSDKManager::Instance().GetABValue(StubSDKManager::BloodAbKey) != "B";
}

void SDKManager::Init(const std::string&) { StubSDKManager::Instance(); }

void SDKManager::LoadADVideo(AdType) { StubSDKManager::Instance(); }

}  // namespace game
