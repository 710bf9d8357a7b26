/*
 * Forwards each starting call to the one timer service and wraps the returned id in an owning
 * handle, so a caller that drops the result queues the timer's removal at once.
 */
#include "framework/core/TimerHandle.h"

#include "framework/core/TimerManager.h"

namespace game {

TimerHandle TimerHandle::AddTimer(TimerCallback callback) {
    return TimerHandle(TimerManager::Instance().AddTimer(std::move(callback)));
}

TimerHandle TimerHandle::AddTimer(float interval, TimerCallback callback) {
    return TimerHandle(TimerManager::Instance().AddTimer(interval, std::move(callback)));
}

TimerHandle TimerHandle::AddTimer(float interval, int ticks, TimerCallback callback, TimerCallback complete) {
    return TimerHandle(TimerManager::Instance().AddTimer(interval, ticks, std::move(callback), std::move(complete)));
}

TimerHandle TimerHandle::Once(float interval, TimerCallback callback) {
    return TimerHandle(TimerManager::Instance().Once(interval, std::move(callback)));
}

void TimerHandle::RemoveHeld() {
    // A handle may outlive the service, so HasInstance is asked before Instance is used.
    if (id_ > 0 && TimerManager::HasInstance()) TimerManager::Instance().RemoveTimer(id_);
    id_ = 0;
}

}  // namespace game
