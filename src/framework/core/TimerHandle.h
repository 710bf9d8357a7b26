#pragma once
#include <utility>

#include "framework/core/TimerCallback.h"

namespace game {

// A timer of the timer service that an object owns: the timer is removed when the handle is
// destroyed, reset, or given another timer. It reads as the timer's id (0 for none), as the
// game's code reads timer ids; the id calls of the timer service stay as they are. The starting
// calls are the service's own, each handing back the new timer held.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(int timerId) : id_(timerId) {}

    static TimerHandle AddTimer(TimerCallback callback);
    static TimerHandle AddTimer(float interval, TimerCallback callback);
    static TimerHandle AddTimer(float interval, int ticks, TimerCallback callback, TimerCallback complete);
    static TimerHandle Once(float interval, TimerCallback callback);
    ~TimerHandle() { Remove(); }

    TimerHandle(TimerHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    TimerHandle& operator=(TimerHandle&& other) noexcept {
        if (this != &other) {
            Remove();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;

    operator int() const { return id_; }

    // Removes the timer, while the timer service exists, and holds none. Inline for the common case
    // of a handle that holds none (moved from, or never started).
    void Remove() {
        if (id_ != 0) RemoveHeld();
    }
    // Holds none without removing: for a timer that has ended by itself.
    void Release() { id_ = 0; }

private:
    void RemoveHeld();

    int id_ = 0;
};

}  // namespace game
