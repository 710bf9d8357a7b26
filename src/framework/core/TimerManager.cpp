#include "framework/core/TimerManager.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/core/Time.h"

namespace game {

namespace {

using Floats = float __attribute__((vector_size(4 * sizeof(float))));
using Bits = int32_t __attribute__((vector_size(4 * sizeof(float))));

template <typename Vector, typename T>
inline Vector Load(const T* from) {
    Vector vector;
    std::memcpy(&vector, from, sizeof vector);
    return vector;
}

// One bit per lane (lane 0 lowest) that is set in `lanes`.
inline unsigned LaneBits(Bits lanes) {
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(lanes)));
#else
    return (lanes[0] & 1u) | (lanes[1] & 2u) | (lanes[2] & 4u) | (lanes[3] & 8u);
#endif
}

// Per lane count, the lanes up to it: all bits set in those lanes of a block, none in the others.
struct Prefix {
    alignas(16) int32_t lanes[8];
};
constexpr std::array<Prefix, 8> Prefixes = [] {
    std::array<Prefix, 8> prefixes{};
    for (int last = 0; last < 8; ++last)
        for (int lane = 0; lane <= last; ++lane) prefixes[static_cast<size_t>(last)].lanes[lane] = -1;
    return prefixes;
}();

}  // namespace

// A block of the walk with a due timer: the sums before the frame and after it (zero for a due
// timer that counts time), two vectors of four each (a compiler extension of GCC and Clang).
struct TimerManager::BlockLanes {
    Floats old[2];
    Floats after[2];

    // Stores the sums after the frame for the lanes up to `last`, the old ones past it.
    void StoreUpTo(float* sum, unsigned last) const {
        const Prefix& prefix = Prefixes[last];
        for (size_t half = 0; half < 2; ++half) {
            const Bits taken = Load<Bits>(prefix.lanes + 4 * half);
            const Bits lanes =
                (reinterpret_cast<Bits>(after[half]) & taken) | (reinterpret_cast<Bits>(old[half]) & ~taken);
            std::memcpy(sum + 4 * half, &lanes, sizeof lanes);
        }
    }
    void StoreAll(float* sum) const { std::memcpy(sum, after, sizeof after); }
};

// One running Update. The service tells every running walk when it is destroyed, so that a walk
// whose callback destroyed the service touches nothing of it afterwards. While it fires the due
// timers of a block, the block's new sums wait in the walk and are stored once the block is done,
// or as soon as anything else reads or changes the sums (Settle), also when a callback throws.
struct TimerManager::Walk {
    explicit Walk(TimerManager& owner) : owner(owner), outer(owner.walk) { owner.walk = this; }
    ~Walk() {
        if (destroyed) return;
        Settle();
        owner.walk = outer;
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // The lanes up to the one firing take their new sums, the others keep the old ones.
    void Settle() {
        if (!pending) return;
        pending = false;
        lanes.StoreUpTo(owner.sums.data() + from, last);
    }

    TimerManager& owner;
    Walk* outer;
    bool destroyed = false;
    // The block being fired: its sums, its first slot, the lane firing, whether its sums wait.
    BlockLanes lanes;
    size_t from = 0;
    unsigned last = 0;
    bool pending = false;
};

void TimerManager::SettleWalks() {
    for (Walk* running = walk; running; running = running->outer) running->Settle();
}

TimerManager::~TimerManager() {
    for (Walk* running = walk; running; running = running->outer) running->destroyed = true;
    for (Callbacks* box : callbacks)
        if (box && box->firing)
            box->released = true;
        else if (box)
            Delete(box);
    for (Callbacks* box : spareBoxes) ::operator delete(box);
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

void TimerManager::Release(Callbacks* box) noexcept {
    if (!box) return;
    if (box->firing) {
        box->released = true;
        return;
    }
    box->~Callbacks();
    spareBoxes.push_back(box);
}

void TimerManager::Delete(Callbacks* box) noexcept {
    box->~Callbacks();
    ::operator delete(box);
}

void* TimerManager::NewBox() {
    if (!spareBoxes.empty()) {
        void* box = spareBoxes.back();
        spareBoxes.pop_back();
        return box;
    }
    // Room for every box to come back, so that a release never allocates.
    if (spareBoxes.capacity() <= boxes) spareBoxes.reserve(2 * boxes + Block);
    void* box = ::operator new(sizeof(Callbacks));
    ++boxes;
    return box;
}

int TimerManager::Append(Timer timer, Callback&& callback) {
    ++changes;
    callbacks.push_back(::new (NewBox()) Callbacks(std::move(callback)));
    timer.id = ++idCounter;
    timers.push_back(timer);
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

namespace {

TimerManager::Timer Counted(float interval, int ticks) {
    TimerManager::Timer timer;
    timer.interval = std::max(interval, 0.0f);
    timer.ticks = std::max(ticks, 0);
    return timer;
}

}  // namespace

int TimerManager::AddTimer(Callback callback) {
    Timer timer;
    timer.useTick = true;
    return Append(timer, std::move(callback));
}

int TimerManager::AddTimer(float interval, Callback callback) {
    return Append(Counted(interval, 0), std::move(callback));
}

int TimerManager::AddTimer(float interval, int ticks, Callback callback, Callback complete) {
    const int id = Append(Counted(interval, ticks), std::move(callback));
    callbacks.back()->complete = std::move(complete);
    return id;
}

int TimerManager::Once(float interval, Callback callback) {
    return Append(Counted(interval, 1), std::move(callback));
}

void TimerManager::RemoveTimer(int timerId) { removalPending.push_back({timerId, NoTimer}); }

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
    for (const auto [id, at] : applying) {
        const size_t index = HasTimerAt(at, id) ? at : IndexOf(id);
        if (index == NoTimer) continue;
        timers[index].removed = true;
        timers[index].isActive = false;
        Derive(index);
        ++dead;
        Release(std::exchange(callbacks[index], nullptr));
    }
    applying.clear();
    if (!walk && dead * 4 > timers.size()) Compact();
}

void TimerManager::Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < timers.size(); ++i) {
        if (timers[i].removed) continue;
        if (kept != i) {
            timers[kept] = timers[i];
            callbacks[kept] = callbacks[i];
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

inline bool TimerManager::Fire(size_t index, const Walk& running, uint32_t seen) {
    const int id = timers[index].id;
    if (Callbacks* box = callbacks[index]; box->callback && !box->firing) {
        // Marked while it runs, so that a release under it (the timer's removal applied by a nested
        // Update, Destroy, the service's end) leaves the box to be freed here, also when it throws.
        struct Firing {
            TimerManager& owner;
            const Walk& running;
            Callbacks* box;
            ~Firing() {
                box->firing = false;
                if (!box->released) return;
                if (running.destroyed)
                    Delete(box);
                else
                    owner.Release(box);
            }
        } firing{*this, running, box};
        box->firing = true;
        box->callback();
    }
    if (running.destroyed) return false;
    if (changes != seen && !HasTimerAt(index, id)) return true;
    const Timer& timer = timers[index];
    if (timer.useTick || timer.ticks < 1 || timer.ticksElapsed != timer.ticks) return true;
    return Complete(index, running);
}

bool TimerManager::Complete(size_t index, const Walk& running) {
    timers[index].isActive = false;
    Derive(index);
    removalPending.push_back({timers[index].id, index});
    Callback complete = std::move(callbacks[index]->complete);
    if (complete) complete();
    return !running.destroyed;
}

size_t TimerManager::FireDue(size_t from, unsigned due, Walk& running) {
    const uint32_t seen = changes;
    running.from = from;
    running.pending = true;
    for (;;) {
        running.last = static_cast<unsigned>(std::countr_zero(due));
        const size_t index = from + running.last;
        ++timers[index].ticksElapsed;
        if (!Fire(index, running, seen)) return NoTimer;
        if (changes != seen) {
            running.Settle();
            if (!touched.empty()) TakeTouched();
            return index + 1;
        }
        due &= due - 1;
        if (due == 0) {
            running.pending = false;
            running.lanes.StoreAll(sums.data() + from);
            return from + Block;
        }
    }
}

// Every slot adds its part of the frame time to its sum, in id order, and fires when the sum is not
// below its mark; a timer that fires counts from zero again (the excess over the interval is
// dropped). After a firing that changed what the walk reads, the walk reads on from the next slot:
// timers added by callbacks count this frame, and a change to a timer not reached yet counts for it.
void TimerManager::Update() {
    SettleWalks();
    if (!touched.empty()) TakeTouched();
    if (!removalPending.empty()) ApplyRemovals();
    ++changes;
    const Bits delta = Bits{} + std::bit_cast<int32_t>(platform::Time::DeltaTime());
    Walk running(*this);
    for (size_t i = 0; i < timers.size();) {
        // The arrays as they stand; a firing that changes them brings the walk back here.
        const uint32_t seen = changes;
        const size_t count = timers.size();
        float* const sum = sums.data();
        const float* const mark = firesAt.data();
        const uint32_t* const mask = addMasks.data();
        while (i < count) {
            unsigned below = 0;
            Bits notDue[2];
            Floats next[2];
            for (size_t half = 0; half < 2; ++half) {
                const size_t at = i + 4 * half;
                next[half] = Load<Floats>(sum + at) + reinterpret_cast<Floats>(Load<Bits>(mask + at) & delta);
                notDue[half] = next[half] < Load<Floats>(mark + at);
                below |= LaneBits(notDue[half]) << (4 * half);
            }
            if (below == 0xFFu) {
                for (size_t half = 0; half < 2; ++half)
                    std::memcpy(sum + i + 4 * half, &next[half], sizeof next[half]);
                i += Block;
                continue;
            }
            for (size_t half = 0; half < 2; ++half) {
                const size_t at = i + 4 * half;
                running.lanes.old[half] = Load<Floats>(sum + at);
                running.lanes.after[half] = reinterpret_cast<Floats>(reinterpret_cast<Bits>(next[half]) &
                                                                     (notDue[half] | ~Load<Bits>(mask + at)));
            }
            i = FireDue(i, ~below & 0xFFu, running);
            if (i == NoTimer) return;
            if (changes != seen) break;
        }
    }
}

TimerManager::Timer* TimerManager::GetTimer(int timerId) {
    const size_t index = IndexOf(timerId);
    if (index == NoTimer) return nullptr;
    ++changes;
    SettleWalks();
    timers[index].last = sums[index];
    touched.push_back(timerId);
    return &timers[index];
}

void TimerManager::UpdateTimer(int timerId, float interval) {
    const size_t index = IndexOf(timerId);
    if (index == NoTimer) return;
    ++changes;
    timers[index].interval = interval;
    Derive(index);
}

// The released callbacks are destroyed after the arrays are empty, so their destructors may use the service.
void TimerManager::Destroy() {
    ++changes;
    // The arrays go: no running walk stores its block's sums into them.
    for (Walk* running = walk; running; running = running->outer) running->pending = false;
    const std::vector<Callbacks*> released = std::move(callbacks);
    callbacks.clear();
    timers.clear();
    PadSlots(0);
    touched.clear();
    dead = 0;
    for (Callbacks* box : released) Release(box);
}

}  // namespace game
