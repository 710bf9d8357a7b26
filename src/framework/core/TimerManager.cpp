#include "framework/core/TimerManager.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

int TimerManager::Append(Timer timer, Callback callback, Callback complete) {
    callbacks.push_back(::new (NewBox()) Callbacks{std::move(callback), std::move(complete)});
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

int TimerManager::AddTimer(Callback callback) {
    Timer timer;
    timer.useTick = true;
    return Append(timer, std::move(callback), nullptr);
}

int TimerManager::AddTimer(float interval, Callback callback) {
    return AddTimer(interval, 0, std::move(callback), nullptr);
}

int TimerManager::AddTimer(float interval, int ticks, Callback callback, Callback complete) {
    Timer timer;
    timer.interval = std::max(interval, 0.0f);
    timer.ticks = std::max(ticks, 0);
    return Append(timer, std::move(callback), std::move(complete));
}

int TimerManager::Once(float interval, Callback callback) {
    return AddTimer(interval, 1, std::move(callback), nullptr);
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

namespace {

using Floats = float __attribute__((vector_size(4 * sizeof(float))));
using Bits = int32_t __attribute__((vector_size(4 * sizeof(float))));

template <typename Vector, typename T>
inline Vector Load(const T* from) {
    Vector vector;
    std::memcpy(&vector, from, sizeof vector);
    return vector;
}

// One bit per lane (lane 0 lowest) where `next` is below `mark`.
inline unsigned LanesBelow(Floats next, Floats mark) {
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(next, mark)));
#else
    const Bits below = next < mark;
    return (below[0] & 1u) | (below[1] & 2u) | (below[2] & 4u) | (below[3] & 8u);
#endif
}

}  // namespace

// The block of slots from `from` in two vectors of four (a compiler extension of GCC and Clang):
// the slots before the first one due take their new sums, and their number is returned (Block when
// none is due). The padding past the last timer is never due.
inline size_t TimerManager::CountUntilDue(size_t from, uint32_t deltaBits) {
    static_assert(Block == 8);
    float* sum = sums.data() + from;
    const float* mark = firesAt.data() + from;
    const uint32_t* mask = addMasks.data() + from;
    const Bits delta = Bits{} + static_cast<int32_t>(deltaBits);
    const Floats low = Load<Floats>(sum) + reinterpret_cast<Floats>(Load<Bits>(mask) & delta);
    const Floats high = Load<Floats>(sum + 4) + reinterpret_cast<Floats>(Load<Bits>(mask + 4) & delta);
    const unsigned below = LanesBelow(low, Load<Floats>(mark)) | LanesBelow(high, Load<Floats>(mark + 4)) << 4;
    const Floats next[2] = {low, high};
    if (below == 0xFF) {
        std::memcpy(sum, next, sizeof next);
        return Block;
    }
    const size_t passed = static_cast<size_t>(std::countr_one(static_cast<uint8_t>(below)));
    std::copy_n(reinterpret_cast<const float*>(next), passed, sum);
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
    if (!HasTimerAt(index, id)) return true;
    Timer& timer = timers[index];
    if (timer.useTick || timer.ticks < 1 || timer.ticksElapsed != timer.ticks) return true;
    timer.isActive = false;
    Derive(index);
    removalPending.push_back({id, index});
    Callback complete = std::move(callbacks[index]->complete);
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
    const std::vector<Callbacks*> released = std::move(callbacks);
    callbacks.clear();
    timers.clear();
    PadSlots(0);
    touched.clear();
    dead = 0;
    for (Callbacks* box : released) Release(box);
}

}  // namespace game
