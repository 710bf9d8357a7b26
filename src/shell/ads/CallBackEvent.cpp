#include "shell/ads/CallBackEvent.h"

#include "framework/time/NetworkTime.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "shell/ads/StubSDKManager.h"

namespace game {

void CallBackEvent::SetVideoCallBack(std::function<void()> ac, AdType adType0) {
    videoCallBack = std::move(ac);
    adType = adType0;
}

void CallBackEvent::VideoActionInvoke() {
    platform::MainThread::Post([] {
        platform::Log("视频回调：videoActionInvoke() !");
        if (auto reward = std::exchange(videoCallBack, nullptr))
            reward();
        else
            platform::LogError("视频回调：videoActionInvoke() why videoCallBack is null!!!");
        auto& stub = StubSDKManager::Instance();
        stub.endShowAdTime = NetworkTime::Instance().GetCurrentTime().Civil().second;
        stub.isShowAdSuccess = true;
    });
}

void CallBackEvent::PostClear() {
    platform::MainThread::Post([] { clearVideoCallBack(); });
}

}  // namespace game
