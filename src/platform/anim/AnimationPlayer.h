#pragma once
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationController.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/ClipTransition.h"
#include "platform/scene/Component.h"

namespace platform {

// What a layer plays: empty name and hash 0 when nothing.
struct AnimationStateInfo {
    std::string name;
    int nameHash = 0;
    float length = 0;
    bool loop = false;
    // Time over length; keeps growing past 1 (a looping clip's whole part counts the loops).
    float normalizedTime = 0;
};

// Plays the states (clips) of its controller, one per layer, with timed cross-fades between them.
// Every frame (in the animation step of the main loop) it advances by the scaled frame time times
// `speed`; while paused it stands still and fires nothing. A play replaces the layer's state: the
// state it replaces stops at once (its awaiters complete) and, during a cross-fade, still moves
// silently until the fade is over. Disabling or destroying the player stops every state.
class AnimationPlayer : public Component {
public:
    static constexpr float kFromStart = -std::numeric_limits<float>::infinity();
    // The most layers a player may have.
    static constexpr int kMaxLayers = 32;

    float speed = 1;

    static int StringToHash(std::string_view name);

    const AnimationController* Controller() const { return controller_.get(); }
    // Every layer starts over in the first clip (or in nothing without clips).
    void SetController(std::shared_ptr<const AnimationController> controller, int layerCount = 1);

    // Switches the layer to the state at once, ending any transition. A non-finite
    // `normalizedTime` starts the state from the beginning.
    void Play(std::string_view name, int layer = 0, float normalizedTime = kFromStart);
    void Play(int stateHash, int layer = 0, float normalizedTime = kFromStart);
    // Starts a transition to the state lasting `duration` seconds of player time (at once when
    // not above 0); a transition under way is replaced.
    void CrossFade(std::string_view name, float duration, int layer = 0, float normalizedTime = kFromStart);
    void CrossFade(int stateHash, float duration, int layer = 0, float normalizedTime = kFromStart);

    // Plays a transition on layer 0 with its own fade, or with the given one; none when the clip is
    // not in the controller. FixedSpeed returns the state already playing that clip when it is the
    // layer's newest and has not reached its end; a finished play starts over.
    std::shared_ptr<AnimationState> Play(const ClipTransition& transition);
    std::shared_ptr<AnimationState> Play(const ClipTransition& transition, float fadeDuration, FadeMode mode);
    // The layer's newest state (the target of a cross-fade under way).
    std::shared_ptr<AnimationState> CurrentState(int layer = 0) const;
    void Stop();

    // Advances every layer by `seconds` × `speed`; 0 only completes transitions with no time left.
    void Update(float seconds);
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool IsPaused() const { return paused_; }

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    bool IsInTransition(int layer) const;
    AnimationStateInfo GetCurrentStateInfo(int layer) const;
    // The target of the transition under way, empty when there is none.
    AnimationStateInfo GetNextStateInfo(int layer) const;

    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    // Settings: "clips" (a list of {"name", "length", "loop"}; without it the controller stays as it
    // is) and "layers" (default 1, at most kMaxLayers).
    void Configure(const nlohmann::json& settings) override;

private:
    struct Layer {
        std::shared_ptr<AnimationState> current;
        std::shared_ptr<AnimationState> next;
        float fadeDuration = 0;
        float fadeElapsed = 0;
    };

    Layer* LayerAt(int layer);
    const Layer* LayerAt(int layer) const;
    const AnimationClip* FindClip(int stateHash) const;
    std::shared_ptr<AnimationState> Start(int layer, int stateHash, float fade, FadeMode mode, float normalizedTime,
                                          float stateSpeed, const AnimationEventSequence& events);
    static AnimationStateInfo InfoOf(const std::shared_ptr<AnimationState>& state);
    static void Advance(Layer& layer, float seconds);

    std::shared_ptr<const AnimationController> controller_;
    std::vector<Layer> layers_;
    bool paused_ = false;
};

}  // namespace platform
