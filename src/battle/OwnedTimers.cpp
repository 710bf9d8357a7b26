/*
 * Starts timers for one owner and makes sure their callbacks stop with it. Callbacks are wrapped
 * by Guarded, which checks a shared life token, and repeating and one-shot timers are also listed
 * by id. Remove ends one timer through its id, while RemoveAll ends the listed ones and replaces
 * the token, which also silences delayed calls that have no id.
 */
#include "battle/OwnedTimers.h"

#include <algorithm>

#include "framework/core/TimerManager.h"
#include "platform/async/Scheduler.h"

namespace game {

OwnedTimers::Callback OwnedTimers::Guarded(Callback callback) const {
    // Holds the token weakly, so the wrapper itself never keeps it alive.
    return [alive = std::weak_ptr<int>(alive_), callback = std::move(callback)] {
        if (alive.lock()) callback();
    };
}

int OwnedTimers::Repeat(float interval, Callback callback) {
    // A removed timer is recognised by its id leaving the list.
    auto id = std::make_shared<int>(0);
    *id = TimerManager::Instance().AddTimer(interval, Guarded([this, id, callback = std::move(callback)] {
        if (std::find(ids_.begin(), ids_.end(), *id) != ids_.end()) callback();
    }));
    ids_.push_back(*id);
    return *id;
}

void OwnedTimers::Once(float interval, Callback callback) {
    // The id is shared because the callback is built before the timer service has returned it.
    auto id = std::make_shared<int>(0);
    *id = TimerManager::Instance().Once(interval, Guarded([this, id, callback = std::move(callback)] {
        std::erase(ids_, *id);
        callback();
    }));
    ids_.push_back(*id);
}

void OwnedTimers::After(float seconds, Callback callback) {
    platform::Scheduler::After(seconds, true, Guarded(std::move(callback)));
}

void OwnedTimers::Remove(int& timerId) {
    if (timerId <= 0) return;
    TimerManager::Instance().RemoveTimer(timerId);
    std::erase(ids_, timerId);
    timerId = 0;
}

void OwnedTimers::RemoveAll() {
    // Skips the service when it no longer exists, so a late destructor does not create it again.
    if (!ids_.empty() && TimerManager::HasInstance())
        for (int id : ids_) TimerManager::Instance().RemoveTimer(id);
    ids_.clear();
    // The old token dies here and earlier callbacks go quiet; the new one lets the owner start
    // timers afterwards.
    alive_ = std::make_shared<int>(0);
}

}  // namespace game
