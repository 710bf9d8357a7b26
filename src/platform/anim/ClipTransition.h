#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// One callback at a normalised time of a clip (0 its start, 1 its end).
struct AnimationEvent {
    float normalizedTime = 0;
    std::function<void()> callback;
};

// The events of a clip and its one end event, which fires once a play when the clip reaches
// `endNormalizedTime`.
struct AnimationEventSequence {
    std::vector<AnimationEvent> events;
    std::function<void()> OnEnd;
    float endNormalizedTime = 1;

    void Add(float normalizedTime, std::function<void()> callback) {
        events.push_back({normalizedTime, std::move(callback)});
    }
    void Add(AnimationEvent event) { events.push_back(std::move(event)); }
};

// How a play fades in: FixedSpeed keeps a state of the same clip that is still playing and fades
// at the speed that makes a full fade last the given time; FromStart always starts the clip over.
enum class FadeMode { FixedSpeed, FromStart };

// How to play one clip: the clip (by name), its own fade time and mode, its speed and its events.
// The events belong to the transition: every play of it copies them into its state, so an event
// added once fires on every later play, and a state's own events can be changed for that play only.
struct ClipTransition {
    std::string clip;
    float fadeDuration = 0.25f;
    FadeMode fadeMode = FadeMode::FixedSpeed;
    float speed = 1;
    AnimationEventSequence Events;
};

}  // namespace platform
