#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/ServiceRegistry.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"

namespace platform {
namespace {
constexpr int kTweenSystemOrder = 0;
// The frame times one clock keeps for its sleepers before it wakes them all and starts again; it
// bounds how far a wait's own sum of frame times can drift from the clock's sum (each addition
// rounds by at most 2^-24 of the sum), which the wake-up leaves room for.
constexpr size_t kMaxLog = 4096;
constexpr double kWakeMargin = 1.0 / 2048;  // of the wait's end: twice that drift over kMaxLog frames
// A tween sleeps only through a wait of more than these frames at the current frame time; a
// shorter one costs less visited than put to sleep and woken.
constexpr double kMinSleepFrames = 4;

struct Sleeper {
    double wakeAt;
    std::weak_ptr<Tween> tween;
    uint32_t ticket;
};
bool WakesLater(const Sleeper& a, const Sleeper& b) { return a.wakeAt > b.wakeAt; }

// One time domain's sleepers (soonest wake-up first) and the frame times since the oldest slept.
struct Clock {
    std::vector<Sleeper> sleepers;
    std::vector<float> log;
    double time = 0;              // the sum of the logged frame times
    bool loggedThisFrame = false;  // the log's last time is the frame being walked
};

// The world's tweens; the engine joins the frame when they are made.
struct TweenEngineState {
    TweenEngineState() { MainLoop::AddSystem({kTweenSystemOrder, &TweenEngine::Update}); }
    ~TweenEngineState();
    std::vector<std::shared_ptr<Tween>> live;  // every tween that plays by itself, in their order
    std::vector<Tween*> walk;                  // the ones awake, in the same order
    Clock clocks[2];                           // of scaled and of real time
    uint64_t nextOrder = 0;
    size_t walkAt = 0;  // the tween being advanced, while walking
    bool walking = false;
    bool released = false;
};

TweenEngineState& State() { return WorldState<TweenEngineState>(); }

Clock& ClockOf(TweenEngineState& state, const Tween& tween) {
    return state.clocks[tween.IsIndependentOfTimeScale() ? 1 : 0];
}

bool Matches(const Tween& tween, const void* target) {
    return target && (tween.Target() == target || tween.TargetOwner() == target);
}

bool Playing(const Tween& tween) { return tween.IsActive() && !tween.IsNested(); }
}  // namespace

// Engine-side steps on tweens, which need the tween's private state.
class TweenEngineWalk {
public:
    // How many of the clock's logged frame times the asleep tween has slept through: all of them
    // but the time of the frame being walked, until the walk has passed the tween's place.
    static size_t SleptUntil(const TweenEngineState& state, const Clock& clock, const Tween& tween) {
        const bool passed = state.walking && state.walkAt < state.walk.size() &&
                            tween.order_ <= state.walk[state.walkAt]->order_;
        return clock.log.size() - (clock.loggedThisFrame && !passed ? 1 : 0);
    }
    static float Waited(const TweenEngineState& state, const Tween& tween) {
        const Clock& clock = state.clocks[tween.unscaled_ ? 1 : 0];
        float waited = tween.sleep_ == Tween::Wait::Delay ? tween.delayElapsed_ : tween.loopTime_;
        for (size_t i = tween.sleptAt_, end = SleptUntil(state, clock, tween); i < end; ++i)
            waited = tween.Waited(tween.sleep_, waited, clock.log[i]);
        return waited;
    }
    // Takes up the wait's clock and puts the tween back in the walk at its place (after the
    // tween being advanced, if it comes later, so that it still plays this frame).
    static void Wake(TweenEngineState& state, Tween& tween) {
        tween.WaitClock(tween.sleep_) = Waited(state, tween);
        tween.asleep_ = false;
        if (tween.inWalk_) return;  // fell asleep in this walk and is still in its list
        auto& walk = state.walk;
        const auto at = std::lower_bound(walk.begin(), walk.end(), tween.order_,
                                         [](const Tween* t, uint64_t order) { return t->order_ < order; });
        const auto index = static_cast<size_t>(at - walk.begin());
        walk.insert(at, &tween);
        tween.inWalk_ = true;
        if (state.walking && index <= state.walkAt) ++state.walkAt;
    }
    // After a step that only moved a wait's clock by `delta`: a wait that lasts long enough sleeps.
    static void MaySleep(TweenEngineState& state, Tween& tween, Tween::Wait wait, float delta) {
        const float end = tween.WaitEnd(wait);
        const double left = static_cast<double>(end) - tween.WaitClock(wait) - end * kWakeMargin;
        if (left <= kMinSleepFrames * delta) return;
        Clock& clock = ClockOf(state, tween);
        if (clock.log.capacity() == 0) clock.log.reserve(kMaxLog);  // once, not growing in a fight
        tween.asleep_ = true;
        tween.sleep_ = wait;
        tween.sleptAt_ = clock.log.size();
        clock.sleepers.push_back({clock.time + left, tween.weak_from_this(), ++tween.ticket_});
        std::push_heap(clock.sleepers.begin(), clock.sleepers.end(), WakesLater);
    }
    // At a frame's start, for a clock with sleepers: logs its time, then wakes the sleepers whose
    // wait may end in it (all of them when the log is full, to start it again). The log goes with
    // the last sleeper.
    static void Tick(TweenEngineState& state, Clock& clock, float delta) {
        const bool full = clock.log.size() >= kMaxLog;
        if (!full && delta > 0) {
            clock.log.push_back(delta);
            clock.time += delta;
            clock.loggedThisFrame = true;
        }
        while (!clock.sleepers.empty() && (full || clock.sleepers.front().wakeAt <= clock.time)) {
            std::pop_heap(clock.sleepers.begin(), clock.sleepers.end(), WakesLater);
            const Sleeper sleeper = std::move(clock.sleepers.back());
            clock.sleepers.pop_back();
            const auto tween = sleeper.tween.lock();
            if (tween && tween->asleep_ && tween->ticket_ == sleeper.ticket) Wake(state, *tween);
        }
        if (!clock.sleepers.empty()) return;
        clock.log.clear();
        clock.time = 0;
        clock.loggedThisFrame = false;
    }
    static void Step(TweenEngineState& state, Tween& tween, float scaledDelta, float unscaledDelta, int64_t frame) {
        const Tween::Wait wait = tween.Step(scaledDelta, unscaledDelta, frame);
        if (wait != Tween::Wait::None) MaySleep(state, tween, wait, tween.unscaled_ ? unscaledDelta : scaledDelta);
    }
    // The walk's end: the asleep, ended and nested leave the walk, the ended and nested the engine.
    static void Tidy(TweenEngineState& state) {
        for (Clock& clock : state.clocks) clock.loggedThisFrame = false;  // every tween has had its frame
        std::erase_if(state.walk, [](Tween* tween) {
            const bool leaves = tween->asleep_ || !Playing(*tween);
            if (leaves) tween->inWalk_ = false;
            return leaves;
        });
        if (!state.released) return;
        state.released = false;
        std::erase_if(state.live, [](const auto& tween) { return !Playing(*tween); });
    }
    // The tween is no longer the engine's to walk or to wake (the engine lets go of it).
    static void Forget(Tween& tween) { tween.inWalk_ = tween.asleep_ = false; }
    // Out of line, so that a frame without tweens costs Update only its check.
    [[gnu::noinline]] static void Frame(TweenEngineState& state, float scaledDelta, float unscaledDelta) {
        for (const int domain : {0, 1})
            if (!state.clocks[domain].sleepers.empty())
                Tick(state, state.clocks[domain], domain == 0 ? scaledDelta : unscaledDelta);
        // Index walk: a callback may make new tweens (appended; they wait for the next frame
        // anyway) or wake asleep ones (put in at their place).
        const int64_t frame = Time::FrameCount();
        state.walking = true;
        for (state.walkAt = 0; state.walkAt < state.walk.size(); ++state.walkAt)
            Step(state, *state.walk[state.walkAt], scaledDelta, unscaledDelta, frame);
        state.walking = false;
        Tidy(state);
    }
    static void Join(TweenEngineState& state, Tween& tween) {
        tween.order_ = state.nextOrder++;
        tween.inWalk_ = true;
        state.walk.push_back(&tween);
    }
};

namespace {
TweenEngineState::~TweenEngineState() {
    for (auto& tween : live) TweenEngineWalk::Forget(*tween);
}
}  // namespace

void TweenEngine::Add(std::shared_ptr<Tween> tween) {
    auto& state = State();
    TweenEngineWalk::Join(state, *tween);
    state.live.push_back(std::move(tween));
}

void TweenEngine::Update(float scaledDelta, float unscaledDelta) {
    auto* state = ServiceRegistry::Find<TweenEngineState>();  // none yet: no tween to advance
    if (state && !state->live.empty()) TweenEngineWalk::Frame(*state, scaledDelta, unscaledDelta);
}

void TweenEngine::Release() {
    // Without the engine's state (none made yet, or the world going) there is nothing to let go of.
    if (auto* state = ServiceRegistry::Find<TweenEngineState>()) state->released = true;
}

void TweenEngine::Wake(Tween& tween) { TweenEngineWalk::Wake(State(), tween); }

float TweenEngine::WaitedSoFar(const Tween& tween) { return TweenEngineWalk::Waited(State(), tween); }

int TweenEngine::Kill(const void* target, bool complete) {
    int killed = 0;
    for (auto& tween : std::vector(State().live))
        if (Playing(*tween) && Matches(*tween, target)) {
            tween->Kill(complete);
            ++killed;
        }
    return killed;
}

bool TweenEngine::IsTweening(const void* target) {
    for (auto& tween : State().live)
        if (Playing(*tween) && Matches(*tween, target)) return true;
    return false;
}

void TweenEngine::KillAll() {
    auto& state = State();
    for (auto& tween : std::vector(state.live)) tween->Kill();
    for (auto& tween : state.live) TweenEngineWalk::Forget(*tween);
    state.live.clear();
    state.walk.clear();
    for (Clock& clock : state.clocks) clock = Clock{};
}

size_t TweenEngine::PlayingCount() {
    size_t count = 0;
    for (auto& tween : State().live) count += Playing(*tween) ? 1 : 0;
    return count;
}

}  // namespace platform
