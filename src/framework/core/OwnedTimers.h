#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/RecyclingAllocator.h"
#include "framework/core/TimerManager.h"

namespace game {

// Timers and real-time delayed calls that one owner starts and that must end with it: Remove and
// RemoveAll take them off the timer service, and the destructor removes them all. Callbacks run
// only while their owner holds them, since a removed timer may still fire in the frame of its
// removal and a delayed call cannot be recalled. A callback that fits the timer's inline storage
// with the guard, or a settled rate of them, allocates nothing.
class OwnedTimers {
public:
    OwnedTimers() = default;
    OwnedTimers(const OwnedTimers&) = delete;
    OwnedTimers& operator=(const OwnedTimers&) = delete;
    ~OwnedTimers() { RemoveAll(); }

    // A timer repeating every `interval` seconds of scaled time; its id.
    template <typename F>
    int Repeat(float interval, F callback) {
        // A removed timer is recognised by its id leaving the list.
        auto id = MakeRecycled<int>(0);
        *id = TimerManager::Instance().AddTimer(interval, Guarded([this, id, callback = std::move(callback)]() mutable {
            if (Holds(*id)) callback();
        }));
        return Hold(*id);
    }
    // Once after `interval` seconds of scaled time; its id.
    template <typename F>
    int Once(float interval, F callback) {
        auto id = MakeRecycled<int>(0);
        *id = TimerManager::Instance().Once(interval, Guarded([this, id, callback = std::move(callback)]() mutable {
            Drop(*id);
            callback();
        }));
        return Hold(*id);
    }
    // Once after `seconds` of real time.
    void After(float seconds, std::function<void()> callback);
    // Removes the timer and sets the id to 0; nothing for 0 or less.
    void Remove(int& timerId);
    // Removes every timer and drops every pending delayed call.
    void RemoveAll();
    size_t Count() const { return ids_.size(); }

private:
    template <typename F>
    auto Guarded(F callback) const {
        return [alive = std::weak_ptr<int>(alive_), callback = std::move(callback)]() mutable {
            if (alive.lock()) callback();
        };
    }
    // The ids are kept in rising order (new timers have the highest ids), so finding one is a
    // binary search however many hits a combatant has pending.
    bool Holds(int id) const { return std::binary_search(ids_.begin(), ids_.end(), id); }
    int Hold(int id) {
        ids_.insert(std::upper_bound(ids_.begin(), ids_.end(), id), id);
        return id;
    }
    void Drop(int id) {
        const auto [first, last] = std::equal_range(ids_.begin(), ids_.end(), id);
        ids_.erase(first, last);
    }

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<int> ids_;
};

}  // namespace game
