/*
 * Holds a single pending reward in the service registry and settles it from the main-thread queue,
 * either by running it or by dropping it.
 */
#include "shell/ads/CallBackEvent.h"

#include "framework/time/NetworkTime.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "shell/ads/StubSDKManager.h"

namespace game {

CallBackEvent::Pending& CallBackEvent::Current() { return platform::ServiceRegistry::FindOrMake<Pending>(); }

// A reward still pending is overwritten, not queued.
void CallBackEvent::SetVideoCallBack(std::function<void()> ac, AdType adType0) { Current() = {std::move(ac), adType0}; }

void CallBackEvent::VideoActionInvoke() {
    platform::MainThread::Post([] {
        platform::Log("视频回调：videoActionInvoke() !");
        // The slot is emptied before the reward runs, so a second result cannot pay it again and a
        // callback set by the reward itself survives.
        if (auto reward = std::exchange(Current().videoCallBack, nullptr))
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
