#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/core/TimerCallback.h"

namespace game {

// The one frame-driven timer service. Timers are addressed by ids counted from 1 (0 means "no
// timer"); they run on scaled frame time and fire at most once per frame. Removal is queued and
// applied at the start of the next Update.
//
// The timers lie in arrays in the order they were added (so in id order): their state, their
// callbacks, and what the frame walk reads of each in arrays of their own (the sum so far, the part
// of the frame time it adds, the sum it fires at), so that a frame costs a few instructions per
// timer that is not due, and the due timers of a block of eight fire from one reading of the block
// while their callbacks change nothing the walk reads. An applied removal finds its slot by binary
// search on the id and marks it dead; the arrays are compacted once a quarter of the slots are
// dead, outside any walk, so a removal costs O(1) amortised and indexes stay put while callbacks
// add timers. Each timer's callbacks lie in a box of their own that never moves, and a callback
// runs in place in its box: a callback may add timers, empty the service (Destroy) or destroy it
// outright, since a box whose callback is running is freed only when the callback returns.
class TimerManager : public Singleton<TimerManager> {
public:
    using Callback = TimerCallback;

    struct Timer {
        int id = 0;
        bool isActive = true;
        bool useTick = false;
        // Set when the queued removal is applied; the slot waits for the next compaction.
        bool removed = false;
        float interval = 0;
        int ticks = 0;
        int ticksElapsed = 0;
        float last = 0;
    };

    ~TimerManager() override;

    int AddTimer(Callback callback);
    int AddTimer(float interval, Callback callback);
    int AddTimer(float interval, int ticks, Callback callback, Callback complete);
    int Once(float interval, Callback callback);
    void RemoveTimer(int timerId);
    void Update();
    // The timer with that id until its removal is applied, else null. The pointer holds until the
    // next Add, Once, Update or Destroy; what is changed through it counts from the next timer the
    // walk reaches, or from the next Update.
    Timer* GetTimer(int timerId);
    void UpdateTimer(int timerId, float interval);
    void Destroy();

    // Timers whose removal has not been applied yet, finished ones included.
    size_t Count() const { return timers.size() - dead; }

protected:
    void Init() override;

private:
    friend class Singleton<TimerManager>;
    TimerManager() = default;

    struct Callbacks {
        // Made with the callback alone (a completion is moved in after), so that making a box
        // neither clears it first nor moves an empty completion.
        explicit Callbacks(Callback&& callback) noexcept : callback(std::move(callback)) {}

        Callback callback;
        Callback complete;
        // Set while the callback runs; a walk nested in it passes the timer by, as one without a callback.
        bool firing = false;
        // Released while firing: freed when the callback returns.
        bool released = false;
    };
    struct Walk;
    struct BlockLanes;

    static constexpr size_t NoTimer = static_cast<size_t>(-1);
    static constexpr size_t Block = 8;

    int Append(Timer timer, Callback&& callback);
    // Storage for a box: a spare one, else a new one.
    void* NewBox();
    // Ends the callbacks in the box and keeps it for the next timer; a box whose callback is running
    // is only marked, and its firing frees it.
    void Release(Callbacks* box) noexcept;
    static void Delete(Callbacks* box) noexcept;
    size_t IndexOf(int timerId) const;
    // Sets the part of the frame time and the mark the walk reads for the timer at `index` from its state.
    void Derive(size_t index);
    // Resizes the walk's arrays to `from` slots and Block stopped slots after them, so that a block
    // read from any slot stays inside them.
    void PadSlots(size_t from);
    // Takes over what was changed through GetTimer pointers.
    void TakeTouched();
    void ApplyRemovals();
    void Compact();
    // Fires the due timers of the walk's block from `from` in order, from one reading of it: the
    // slot the walk goes on from (the next block, or the slot after a firing that changed what the
    // walk reads), NoTimer when a callback destroyed the service.
    size_t FireDue(size_t from, unsigned due, Walk& walk);
    // Runs the firing of the timer at `index` (callback, then completion when due) with the count
    // of changes `seen` before it; false when a callback destroyed the service.
    bool Fire(size_t index, const Walk& walk, uint32_t seen);
    // Stores the sums of the blocks the running walks are firing, before anything reads them.
    void SettleWalks();
    // The end of a counted timer whose last tick has fired: stopped, its removal queued, its completion run.
    bool Complete(size_t index, const Walk& walk);
    bool HasTimerAt(size_t index, int id) const;

    std::vector<Timer> timers;
    // Per slot, the box of its callbacks; null once the removal is applied.
    std::vector<Callbacks*> callbacks;
    std::vector<Callbacks*> spareBoxes;
    // Boxes made so far, in use or spare.
    size_t boxes = 0;
    // Per slot, for the walk: the sum (Timer::last is a copy made by GetTimer), the bits of the
    // frame time the sum adds (all for a running interval timer, none else), and the sum at which
    // the timer fires (its interval; below any sum for a frame timer, above any for a stopped one).
    std::vector<float> sums;
    std::vector<uint32_t> addMasks;
    std::vector<float> firesAt;
    std::vector<int> touched;
    // Queued removals: the id, and the slot it was in when that is known (a finished timer), which
    // holds unless a compaction came in between.
    struct Removal {
        int id;
        size_t at;
    };
    std::vector<Removal> removalPending;
    std::vector<Removal> applying;
    int idCounter = 0;
    size_t dead = 0;
    // Counts the calls that may change what the walk reads (adding, a pointer handed out, a new
    // interval, emptying, a nested walk): a walk whose callback left it unchanged goes on from the
    // block it has read.
    uint32_t changes = 0;
    Walk* walk = nullptr;
};

}  // namespace game
