#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/TimerHandle.h"
#include "platform/core/Multicast.h"

namespace game {

// A repeating trigger on the timer service: fires every ScheduleInterval seconds of scaled time,
// only while its condition allows, and at once when started or resumed. A refused firing keeps
// the elapsed time, so the first later frame the condition allows fires. Fires at most once per
// frame, drops the overshoot and stands still at time scale 0.
class Scheduler {
public:
    // Multicast predicates: absent, firing is allowed; present, the last handler's answer decides.
    class Condition {
    public:
        int Add(std::function<bool()> predicate);
        void Remove(int token);
        bool HasSubscribers() const { return !entries_.empty(); }
        bool Invoke() const;

    private:
        std::vector<std::pair<int, std::function<bool()>>> entries_;
        int lastToken_ = 0;
    };

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    platform::Multicast<> OnSchedule;
    Condition OnCondition;
    float ScheduleInterval = 0;

    void Start();
    void Tick();
    void Pause() { isPaused = true; }
    void Resume();
    void Reset() { timeElapsed = 0; }
    void UpdateScheduleInterval(float interval) { ScheduleInterval = interval; }
    void Execute(bool checkInterval);
    void Stop();

    int TimerId() const { return _timer; }
    bool IsPaused() const { return isPaused; }
    float TimeElapsed() const { return timeElapsed; }

private:
    void Fire();

    TimerHandle _timer{-1};
    bool isPaused = false;
    float timeElapsed = 0;
    // The timer reaches the scheduler through this; a removed timer may still run once in the
    // frame of its removal, after the scheduler is gone.
    std::shared_ptr<Scheduler*> self_ = std::make_shared<Scheduler*>(this);
};

}  // namespace game
