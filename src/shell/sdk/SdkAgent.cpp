/*
 * Decides whether a rewarded offer shows a video, pays out at once or is ignored. An accepted
 * offer stops the music, leaves its reward with SdkCallback and hands over to SdkMisc, whose
 * outcome later comes back through SdkCallback.
 */
#include "shell/sdk/SdkAgent.h"

#include "config/GameConfig.h"
#include "platform/core/Settings.h"
#include "shell/analytics/GAConsts.h"
#include "shell/sdk/AdServices.h"
#include "shell/sdk/SdkCallback.h"
#include "shell/sdk/SdkMisc.h"

namespace game {
namespace {
const char* Text(bool flag) { return flag ? "True" : "False"; }
}  // namespace

bool SdkAgent::IsPlayingInEditor() { return platform::Settings::GetBool("PLAYING_IN_EDITOR", false); }

void SdkAgent::Init() {
    GAME_LOG(std::string("SdkAgent Init, IsPlayingInEditor: ") + Text(IsPlayingInEditor()) +
             " GameConfig.StartupAd: " + Text(GameConfig::Current().StartupAd) + " CheckAdStartup: " + Text(CheckAdStartup()));
}

bool SdkAgent::CheckAdStartup() const { return GameConfig::Current().StartupAd && !IsPlayingInEditor(); }

void SdkAgent::InitSdk() { SdkMisc::Instance().InitSdk(); }

void SdkAgent::LoadExpressRewardAd() {
    if (!CheckAdStartup()) return;
    auto& misc = SdkMisc::Instance();
    GAME_LOG(std::string("LoadExpressRewardAd isAdLoaded: ") + Text(misc.IsRewardAdLoaded()) +
             " isAdLoading: " + Text(misc.CheckAdLoading()));
    if (!misc.IsRewardAdLoaded() && !misc.CheckAdLoading()) misc.LoadExpressRewardAd();
}

void SdkAgent::ShowExpressRewardAd(const std::string& adType, std::function<void()> callback) {
    if (!CheckAdStartup()) {
        // With advertising off the player gets the reward directly; no click time is stored and no
        // event is sent.
        if (callback) callback();
        return;
    }
    AdServices& services = AdServices::Current();
    const DateTime now = services.Now();
    // With the default 200, an offer accepted at 1000 ms blocks one at 1199 and lets one at 1200
    // through. A blocked request drops its callback and leaves adClickDateTime alone, so repeated
    // taps do not extend the wait.
    if (now - adClickDateTime < intervalTime) {
        platform::Log("ShowExpressRewardAd，点击不能超过200ms");
        return;
    }
    services.StopMusic();
    services.Event(GAConsts::ADClick, adType);
    adClickDateTime = now;
    // Stored before the show call, because SdkMisc clears the pending reward when no video is
    // loaded; stored afterwards, it would outlive its refused request.
    SdkCallback::SetAdCallBack(adType, std::move(callback));
    SdkMisc::Instance().ShowExpressRewardAd();
}

}  // namespace game
