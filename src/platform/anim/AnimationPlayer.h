#pragma once
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationController.h"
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
// Every frame it advances by the scaled frame time times `speed`; while paused it stands still.
class AnimationPlayer : public Component {
public:
    static constexpr float kFromStart = -std::numeric_limits<float>::infinity();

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

    // Advances every layer by `seconds` × `speed`; 0 only completes transitions with no time left.
    void Update(float seconds);
    void Update() override;
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool IsPaused() const { return paused_; }

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    bool IsInTransition(int layer) const;
    AnimationStateInfo GetCurrentStateInfo(int layer) const;
    // The target of the transition under way, empty when there is none.
    AnimationStateInfo GetNextStateInfo(int layer) const;

    // Settings: "clips" (a list of {"name", "length", "loop"}; without it the controller stays as it
    // is) and "layers" (default 1).
    void Configure(const nlohmann::json& settings) override;

private:
    struct PlayingState {
        const AnimationClip* clip = nullptr;
        float time = 0;  // seconds into the clip
    };
    struct Layer {
        PlayingState current;
        PlayingState next;
        float fadeDuration = 0;
        float fadeElapsed = 0;
    };

    Layer* LayerAt(int layer);
    const Layer* LayerAt(int layer) const;
    const AnimationClip* FindClip(int stateHash) const;
    static PlayingState StartOf(const AnimationClip& clip, float normalizedTime);
    static AnimationStateInfo InfoOf(const PlayingState& state);
    static void Advance(Layer& layer, float seconds);

    std::shared_ptr<const AnimationController> controller_;
    std::vector<Layer> layers_;
    bool paused_ = false;
};

}  // namespace platform
