/*
 * Counts scaled frame time and fires its handlers when an interval is full. Start registers a
 * timer that calls Tick, and Start, Tick, Resume and Execute all end in Fire, which asks the
 * condition first and clears the elapsed time after the handlers have run.
 */
#include "battle/Scheduler.h"

#include "platform/core/Time.h"

namespace game {

int Scheduler::Condition::Add(std::function<bool()> predicate) {
    entries_.emplace_back(++lastToken_, std::move(predicate));
    return lastToken_;
}

void Scheduler::Condition::Remove(int token) {
    std::erase_if(entries_, [token](const auto& entry) { return entry.first == token; });
}

bool Scheduler::Condition::Invoke() const {
    bool answer = true;
    // Works on a copy, so a predicate may add or remove entries while it runs.
    auto snapshot = entries_;
    for (const auto& entry : snapshot) answer = entry.second();
    return answer;
}

void Scheduler::Start() {
    isPaused = false;
    if (_timer <= 0) {
        // The timer is added once; calling Start again only lifts the pause and fires.
        _timer = TimerHandle::AddTimer([weak = std::weak_ptr<Scheduler*>(self_)] {
            if (auto self = weak.lock()) (*self)->Tick();
        });
    }
    Fire();
}

void Scheduler::Tick() {
    if (isPaused) return;
    timeElapsed += platform::Time::DeltaTime();
    if (timeElapsed < ScheduleInterval) return;
    Fire();
}

void Scheduler::Resume() {
    isPaused = false;
    Fire();
}

void Scheduler::Execute(bool checkInterval) {
    if (checkInterval && timeElapsed < ScheduleInterval) return;
    Fire();
}

void Scheduler::Stop() {
    if (_timer > 0) _timer.Remove();
    isPaused = true;
    timeElapsed = 0;
}

void Scheduler::Fire() {
    // Returns before the time is cleared, which is how a refused firing stays due.
    if (OnCondition.HasSubscribers() && !OnCondition.Invoke()) return;
    OnSchedule.Invoke();
    timeElapsed = 0;
}

}  // namespace game
