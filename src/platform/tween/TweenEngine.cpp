#include "platform/tween/TweenEngine.h"

#include <vector>

#include "platform/core/ServiceRegistry.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"

namespace platform {
namespace {
constexpr int kTweenSystemOrder = 0;

// The world's tweens; the engine joins the frame when they are made.
struct TweenEngineState {
    TweenEngineState() { MainLoop::AddSystem({kTweenSystemOrder, &TweenEngine::Update}); }
    std::vector<std::shared_ptr<Tween>> live;  // every tween that plays by itself, in their order
    bool released = false;                     // one of them ended or went into a sequence
};

TweenEngineState& State() { return WorldState<TweenEngineState>(); }

bool Matches(const Tween& tween, const void* target) {
    return target && (tween.Target() == target || tween.TargetOwner() == target);
}

bool Playing(const Tween& tween) { return tween.IsActive() && !tween.IsNested(); }
}  // namespace

// The engine's walk, which steps tweens through their private inline step.
class TweenEngineWalk {
public:
    // Out of line, so that a frame without tweens costs Update only its check.
    [[gnu::noinline]] static void Frame(TweenEngineState& state, float scaledDelta, float unscaledDelta) {
        // Index walk: a callback may make new tweens (appended; they wait for the next frame anyway).
        const int64_t frame = Time::FrameCount();
        auto& live = state.live;
        for (size_t i = 0; i < live.size(); ++i) live[i]->Step(scaledDelta, unscaledDelta, frame);
        if (!state.released) return;
        state.released = false;
        std::erase_if(live, [](const auto& tween) { return !Playing(*tween); });
    }
};

void TweenEngine::Add(std::shared_ptr<Tween> tween) { State().live.push_back(std::move(tween)); }

void TweenEngine::Update(float scaledDelta, float unscaledDelta) {
    auto* state = ServiceRegistry::Find<TweenEngineState>();  // none yet: no tween to advance
    if (state && !state->live.empty()) TweenEngineWalk::Frame(*state, scaledDelta, unscaledDelta);
}

void TweenEngine::Release() {
    // Without the engine's state (none made yet, or the world going) there is nothing to let go of.
    if (auto* state = ServiceRegistry::Find<TweenEngineState>()) state->released = true;
}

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
    state.live.clear();
    state.released = false;
}

size_t TweenEngine::PlayingCount() {
    size_t count = 0;
    for (auto& tween : State().live) count += Playing(*tween) ? 1 : 0;
    return count;
}

}  // namespace platform
