#include "platform/tween/TweenEngine.h"

#include <vector>

#include "platform/core/ServiceRegistry.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"

namespace platform {
namespace {
constexpr int kTweenSystemOrder = 0;

// The world's tweens; the engine joins the frame when they are made.
struct EngineState {
    EngineState() { MainLoop::AddSystem({kTweenSystemOrder, &TweenEngine::Update}); }
    std::vector<std::shared_ptr<Tween>> live;
};
EngineState& State() { return WorldState<EngineState>(); }

bool Matches(const Tween& tween, const void* target) {
    return target && (tween.Target() == target || tween.TargetOwner() == target);
}

bool Playing(const Tween& tween) { return tween.IsActive() && !tween.IsNested(); }
}  // namespace

void TweenEngine::Add(std::shared_ptr<Tween> tween) {
    State().live.push_back(std::move(tween));
}

void TweenEngine::Update(float scaledDelta, float unscaledDelta) {
    auto& state = State();
    auto& live = state.live;
    if (live.empty()) return;
    // Index walk: a callback may make new tweens (appended; they wait for the next frame anyway).
    const int64_t frame = Time::FrameCount();
    for (size_t i = 0; i < live.size(); ++i) live[i]->Advance(scaledDelta, unscaledDelta, frame);
    std::erase_if(live, [](const auto& tween) { return !Playing(*tween); });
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
    for (auto& tween : std::vector(State().live)) tween->Kill();
    State().live.clear();
}

size_t TweenEngine::PlayingCount() {
    size_t count = 0;
    for (auto& tween : State().live) count += Playing(*tween) ? 1 : 0;
    return count;
}

}  // namespace platform
