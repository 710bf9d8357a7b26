/*
 * Timers are cancelled by id, delayed calls by replacing the token that their guards watch.
 */
#include "framework/core/OwnedTimers.h"

#include "platform/async/Scheduler.h"

namespace game {

void OwnedTimers::After(float seconds, std::function<void()> callback) {
    platform::Scheduler::After(seconds, true, Guarded(std::move(callback)));
}

void OwnedTimers::Remove(int& timerId) {
    if (timerId <= 0) return;
    TimerManager::Instance().RemoveTimer(timerId);
    Drop(timerId);
    timerId = 0;
}

void OwnedTimers::RemoveAll() {
    // Asks HasInstance first, so that cleaning up does not create the timer manager anew.
    if (!ids_.empty() && TimerManager::HasInstance())
        for (int id : ids_) TimerManager::Instance().RemoveTimer(id);
    ids_.clear();
    // The old token expires, which silences every callback guarded so far; later ones watch the
    // new token, so the object stays usable.
    alive_ = std::make_shared<int>(0);
}

}  // namespace game
