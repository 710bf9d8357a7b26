#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "framework/core/Singleton.h"

namespace game {

// The one frame-driven timer service. Timers are addressed by ids counted from 1 (0 means "no
// timer"); they run on scaled frame time and fire at most once per frame. Removal is queued and
// applied at the start of the next Update.
class TimerManager : public Singleton<TimerManager> {
public:
    using Callback = std::function<void()>;

    struct Timer {
        int id = 0;
        bool isActive = true;
        float interval = 0;
        int ticks = 0;
        int ticksElapsed = 0;
        float last = 0;
        Callback callback;
        Callback complete;
        bool useTick = false;
    };

    int AddTimer(Callback callback);
    int AddTimer(float interval, Callback callback);
    int AddTimer(float interval, int ticks, Callback callback, Callback complete);
    int Once(float interval, Callback callback);
    void RemoveTimer(int timerId);
    void Update();
    Timer* GetTimer(int timerId);
    void UpdateTimer(int timerId, float interval);
    void Destroy();

    size_t Count() const { return timers.size(); }

protected:
    void Init() override;

private:
    friend class Singleton<TimerManager>;
    TimerManager() = default;

    int Append(Timer timer);
    void ApplyRemovals();
    void Tick(size_t index, float deltaTime);

    // A deque keeps references stable while callbacks append timers during the walk.
    std::deque<Timer> timers;
    std::vector<int> removalPending;
    int idCounter = 0;
};

}  // namespace game
