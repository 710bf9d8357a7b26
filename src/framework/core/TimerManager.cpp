#include "framework/core/TimerManager.h"

#include <algorithm>
#include <utility>

#include "platform/core/Time.h"

namespace game {

// One running Update. The service tells every running walk when it is destroyed, so that a walk
// whose callback destroyed the service touches nothing of it afterwards.
struct TimerManager::Walk {
    explicit Walk(TimerManager& owner) : owner(owner), outer(owner.walk) { owner.walk = this; }
    ~Walk() {
        if (!destroyed) owner.walk = outer;
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    TimerManager& owner;
    Walk* outer;
    bool destroyed = false;
};

TimerManager::~TimerManager() {
    for (Walk* running = walk; running; running = running->outer) running->destroyed = true;
}

void TimerManager::Init() {
    timers.clear();
    callbacks.clear();
    removalPending.clear();
    dead = 0;
}

int TimerManager::Append(Timer timer, Callbacks timerCallbacks) {
    timer.id = ++idCounter;
    timers.push_back(timer);
    callbacks.push_back(std::move(timerCallbacks));
    return idCounter;
}

int TimerManager::AddTimer(Callback callback) {
    Timer timer;
    timer.useTick = true;
    return Append(timer, {std::move(callback), nullptr});
}

int TimerManager::AddTimer(float interval, Callback callback) {
    return AddTimer(interval, 0, std::move(callback), nullptr);
}

int TimerManager::AddTimer(float interval, int ticks, Callback callback, Callback complete) {
    Timer timer;
    timer.interval = std::max(interval, 0.0f);
    timer.ticks = std::max(ticks, 0);
    return Append(timer, {std::move(callback), std::move(complete)});
}

int TimerManager::Once(float interval, Callback callback) {
    return AddTimer(interval, 1, std::move(callback), nullptr);
}

void TimerManager::RemoveTimer(int timerId) { removalPending.push_back(timerId); }

// Timers are appended with rising ids and compaction keeps their order, so the array is sorted by id.
size_t TimerManager::IndexOf(int timerId) const {
    auto it = std::lower_bound(timers.begin(), timers.end(), timerId,
                               [](const Timer& timer, int id) { return timer.id < id; });
    if (it == timers.end() || it->id != timerId || it->removed) return NoTimer;
    return static_cast<size_t>(it - timers.begin());
}

bool TimerManager::HasTimerAt(size_t index, int id) const {
    return index < timers.size() && timers[index].id == id && !timers[index].removed;
}

// Removals queued while this runs (by the destructors of released callbacks) wait for the next Update.
void TimerManager::ApplyRemovals() {
    std::swap(applying, removalPending);
    for (int id : applying) {
        const size_t index = IndexOf(id);
        if (index == NoTimer) continue;
        timers[index].removed = true;
        timers[index].isActive = false;
        ++dead;
        Callbacks released = std::move(callbacks[index]);
    }
    applying.clear();
    if (!walk && dead * 2 > timers.size()) Compact();
}

void TimerManager::Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < timers.size(); ++i) {
        if (timers[i].removed) continue;
        if (kept != i) {
            timers[kept] = timers[i];
            callbacks[kept] = std::move(callbacks[i]);
        }
        ++kept;
    }
    timers.resize(kept);
    callbacks.resize(kept);
    dead = 0;
}

void TimerManager::Update() {
    if (!removalPending.empty()) ApplyRemovals();
    const float deltaTime = platform::Time::DeltaTime();
    Walk running(*this);
    // The length is read anew at each step: timers added by callbacks are ticked in this walk.
    for (size_t i = 0; i < timers.size(); ++i) {
        Timer& timer = timers[i];
        if (!timer.isActive) continue;
        if (!timer.useTick) {
            timer.last += deltaTime;
            if (timer.last < timer.interval) continue;
            timer.last = 0;  // the excess over the interval is dropped
        }
        ++timer.ticksElapsed;
        if (!Fire(i, running)) return;
    }
}

bool TimerManager::Fire(size_t index, const Walk& running) {
    const int id = timers[index].id;
    {
        // Taken out of its slot while it runs, so that growing or emptying the arrays cannot free it;
        // put back afterwards (also when it throws) if its timer is still there.
        struct Borrowed {
            TimerManager& owner;
            const Walk& running;
            size_t index;
            int id;
            Callback callback;
            ~Borrowed() {
                if (!running.destroyed && owner.HasTimerAt(index, id))
                    owner.callbacks[index].callback = std::move(callback);
            }
        } borrowed{*this, running, index, id, std::move(callbacks[index].callback)};
        if (borrowed.callback) borrowed.callback();
        if (running.destroyed) return false;
    }
    if (!HasTimerAt(index, id)) return true;
    Timer& timer = timers[index];
    if (timer.useTick || timer.ticks < 1 || timer.ticksElapsed != timer.ticks) return true;
    timer.isActive = false;
    removalPending.push_back(id);
    Callback complete = std::move(callbacks[index].complete);
    if (complete) complete();
    return !running.destroyed;
}

TimerManager::Timer* TimerManager::GetTimer(int timerId) {
    const size_t index = IndexOf(timerId);
    return index == NoTimer ? nullptr : &timers[index];
}

void TimerManager::UpdateTimer(int timerId, float interval) {
    if (Timer* timer = GetTimer(timerId)) timer->interval = interval;
}

// The released callbacks are destroyed after the arrays are empty, so their destructors may use the service.
void TimerManager::Destroy() {
    const std::vector<Callbacks> released = std::move(callbacks);
    callbacks.clear();
    timers.clear();
    dead = 0;
}

}  // namespace game
