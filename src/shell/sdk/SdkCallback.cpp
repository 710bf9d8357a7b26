/*
 * Keeps the single pending reward between the moment an offer is accepted and the moment its video
 * ends. Success pays it out, either failure discards it, and both end by resuming the music that
 * SdkAgent stopped.
 */
#include "shell/sdk/SdkCallback.h"

#include "platform/async/Scheduler.h"
#include "platform/core/ServiceRegistry.h"
#include "shell/sdk/AdServices.h"
#include "shell/sdk/SdkAgent.h"

namespace game {

SdkCallback::Pending& SdkCallback::Current() { return platform::ServiceRegistry::FindOrMake<Pending>(); }

void SdkCallback::SetAdCallBack(std::string adType0, std::function<void()> callback) {
    // Replaces both fields together; a reward still pending from an earlier offer is lost.
    Current() = {std::move(callback), std::move(adType0)};
}

void SdkCallback::Clear() { Current() = {}; }

void SdkCallback::OnViewAdSuccess() {
    platform::MainThread::Post([] {
        // Taken out before it runs, so a second success (the watch-again close) finds nothing.
        auto reward = std::move(Current().viewCallBack);
        Clear();
        if (reward) reward();
        SdkAgent::Instance().LoadExpressRewardAd();
        AdServices::Current().ResumeMusic();
    });
}

void SdkCallback::Failed(const char* toast) {
    // The lambda keeps the pointer, not a copy of the text, so the toast must outlive the queued
    // call, as the string literals below do.
    platform::MainThread::Post([toast] {
        AdServices::Current().Toast(toast);
        Clear();
        AdServices::Current().ResumeMusic();
    });
}

void SdkCallback::OnViewAdFail() { Failed("播放视频失败，请稍后再试~"); }

void SdkCallback::OnShowAdFail() { Failed("视频加载失败，请检查网络后重试"); }

}  // namespace game
