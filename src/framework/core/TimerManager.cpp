#include "framework/core/TimerManager.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace game {

void TimerManager::Init() {
    timers.clear();
    removalPending.clear();
}

int TimerManager::Append(Timer timer) {
    timer.id = ++idCounter;
    timers.push_back(std::move(timer));
    return idCounter;
}

int TimerManager::AddTimer(Callback callback) {
    Timer timer;
    timer.useTick = true;
    timer.callback = std::move(callback);
    return Append(std::move(timer));
}

int TimerManager::AddTimer(float interval, Callback callback) {
    return AddTimer(interval, 0, std::move(callback), nullptr);
}

int TimerManager::AddTimer(float interval, int ticks, Callback callback, Callback complete) {
    Timer timer;
    timer.interval = std::max(interval, 0.0f);
    timer.ticks = std::max(ticks, 0);
    timer.callback = std::move(callback);
    timer.complete = std::move(complete);
    return Append(std::move(timer));
}

int TimerManager::Once(float interval, Callback callback) {
    return AddTimer(interval, 1, std::move(callback), nullptr);
}

void TimerManager::RemoveTimer(int timerId) { removalPending.push_back(timerId); }

void TimerManager::ApplyRemovals() {
    for (int id : removalPending) {
        auto it = std::find_if(timers.begin(), timers.end(), [id](const Timer& t) { return t.id == id; });
        if (it != timers.end()) timers.erase(it);
    }
    removalPending.clear();
}

void TimerManager::Update() {
    if (!removalPending.empty()) ApplyRemovals();
    const float deltaTime = platform::Time::DeltaTime();
    for (size_t i = 0; i < timers.size(); ++i) Tick(i, deltaTime);
}

void TimerManager::Tick(size_t index, float deltaTime) {
    Timer& timer = timers[index];
    if (!timer.isActive) return;
    if (timer.useTick) {
        ++timer.ticksElapsed;
        if (timer.callback) timer.callback();
        return;
    }
    timer.last += deltaTime;
    if (timer.last < timer.interval) return;
    ++timer.ticksElapsed;
    timer.last = 0;
    if (timer.callback) timer.callback();
    // The callback may have appended timers; deque references stay valid, so `timer` still is.
    if (timer.ticks >= 1 && timer.ticksElapsed == timer.ticks) {
        timer.isActive = false;
        removalPending.push_back(timer.id);
        if (timer.complete) timer.complete();
    }
}

TimerManager::Timer* TimerManager::GetTimer(int timerId) {
    for (auto& timer : timers)
        if (timer.id == timerId) return &timer;
    return nullptr;
}

void TimerManager::UpdateTimer(int timerId, float interval) {
    if (Timer* timer = GetTimer(timerId)) timer->interval = interval;
}

void TimerManager::Destroy() { timers.clear(); }

}  // namespace game
