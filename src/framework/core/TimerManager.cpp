#include "framework/core/TimerManager.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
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
    Destroy();
    removalPending.clear();
}

void TimerManager::PadSlots(size_t from) {
    sums.resize(from);
    addMasks.resize(from);
    firesAt.resize(from);
    sums.resize(from + Block, 0);
    addMasks.resize(from + Block, 0);
    firesAt.resize(from + Block, std::numeric_limits<float>::infinity());
}

int TimerManager::Append(Timer timer, Callbacks timerCallbacks) {
    timer.id = ++idCounter;
    timers.push_back(timer);
    callbacks.push_back(std::move(timerCallbacks));
    // The new slot is the first of the padding; another stopped one closes it again.
    Derive(timers.size() - 1);
    sums.push_back(0);
    addMasks.push_back(0);
    firesAt.push_back(std::numeric_limits<float>::infinity());
    return idCounter;
}

void TimerManager::Derive(size_t index) {
    const Timer& timer = timers[index];
    const bool counting = timer.isActive && !timer.useTick;
    addMasks[index] = counting ? ~0u : 0u;
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    firesAt[index] = !timer.isActive ? Infinity : timer.useTick ? -Infinity : timer.interval;
}

void TimerManager::TakeTouched() {
    for (int id : touched)
        if (const size_t index = IndexOf(id); index != NoTimer) {
            sums[index] = timers[index].last;
            Derive(index);
        }
    touched.clear();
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
        Derive(index);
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
            sums[kept] = sums[i];
            addMasks[kept] = addMasks[i];
            firesAt[kept] = firesAt[i];
        }
        ++kept;
    }
    timers.resize(kept);
    callbacks.resize(kept);
    PadSlots(kept);
    dead = 0;
}

// The block of slots from `from` in vectors of four (a compiler extension of GCC and Clang, in which
// a comparison sets all bits of each lane where it holds): the slots before the first one due take
// their new sums, and their number is returned (Block when none is due). The padding past the last
// timer is never due.
inline size_t TimerManager::CountUntilDue(size_t from, uint32_t deltaBits) {
    using Floats = float __attribute__((vector_size(4 * sizeof(float))));
    using Bits = int32_t __attribute__((vector_size(4 * sizeof(float))));
    constexpr size_t Vectors = Block / 4;
    Floats next[Vectors];
    Bits below[Vectors];
    for (size_t v = 0; v < Vectors; ++v) {
        Floats sum, mark;
        Bits mask;
        const size_t at = from + v * 4;
        std::memcpy(&sum, sums.data() + at, sizeof sum);
        std::memcpy(&mark, firesAt.data() + at, sizeof mark);
        std::memcpy(&mask, addMasks.data() + at, sizeof mask);
        next[v] = sum + reinterpret_cast<Floats>(mask & static_cast<int32_t>(deltaBits));
        below[v] = next[v] < mark;
    }
    uint64_t words[2 * Vectors];
    std::memcpy(words, below, sizeof words);
    uint64_t all = ~uint64_t{0};
    for (uint64_t word : words) all &= word;
    if (all == ~uint64_t{0}) {
        std::memcpy(sums.data() + from, next, sizeof next);
        return Block;
    }
    size_t passed = 0;
    while (below[passed / 4][passed % 4]) ++passed;
    std::copy_n(reinterpret_cast<const float*>(next), passed, sums.data() + from);
    return passed;
}

// Every slot adds its part of the frame time to its sum, in id order, and fires when the sum is not
// below its mark; a timer that fires counts from zero again (the excess over the interval is
// dropped). The length is read anew after each firing: timers added by callbacks count this frame.
void TimerManager::Update() {
    if (!touched.empty()) TakeTouched();
    if (!removalPending.empty()) ApplyRemovals();
    const uint32_t deltaBits = std::bit_cast<uint32_t>(platform::Time::DeltaTime());
    Walk running(*this);
    size_t count = timers.size();
    for (size_t i = 0; i < count;) {
        const size_t passed = CountUntilDue(i, deltaBits);
        if (passed == Block) {
            i += Block;
            continue;
        }
        i += passed;
        Timer& timer = timers[i];
        if (!timer.useTick) sums[i] = 0;
        ++timer.ticksElapsed;
        if (!Fire(i, running)) return;
        ++i;
        if (!touched.empty()) TakeTouched();
        count = timers.size();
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
    Derive(index);
    removalPending.push_back(id);
    Callback complete = std::move(callbacks[index].complete);
    if (complete) complete();
    return !running.destroyed;
}

TimerManager::Timer* TimerManager::GetTimer(int timerId) {
    const size_t index = IndexOf(timerId);
    if (index == NoTimer) return nullptr;
    timers[index].last = sums[index];
    touched.push_back(timerId);
    return &timers[index];
}

void TimerManager::UpdateTimer(int timerId, float interval) {
    const size_t index = IndexOf(timerId);
    if (index == NoTimer) return;
    timers[index].interval = interval;
    Derive(index);
}

// The released callbacks are destroyed after the arrays are empty, so their destructors may use the service.
void TimerManager::Destroy() {
    const std::vector<Callbacks> released = std::move(callbacks);
    callbacks.clear();
    timers.clear();
    PadSlots(0);
    touched.clear();
    dead = 0;
}

}  // namespace game
