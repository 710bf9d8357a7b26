/*
 * Plays clips on independent layers, each holding a current state and, during a fade, the next
 * one. Every play request ends in Start, which finds the clip by the hash of its name and swaps
 * states on the layer. Update then advances the states frame by frame and promotes the next state
 * once its fade has run out. Configure or SetController must supply clips and layers first; until
 * then a request logs a warning and yields null.
 */
#include "platform/anim/AnimationPlayer.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(AnimationPlayer, "AnimationPlayer");

// Throws std::invalid_argument for an unusable entry; a missing "loop" means the clip plays once.
AnimationClip ReadClip(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        !entry.contains("length") || !entry["length"].is_number() || entry["length"].get<float>() < 0)
        throw std::invalid_argument("each of \"clips\" needs a \"name\" and a \"length\" of at least 0");
    return {entry["name"].get<std::string>(), entry["length"].get<float>(), entry.value("loop", false)};
}
}  // namespace

int AnimationPlayer::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;  // 32-bit FNV-1a
    // Bytes are taken as unsigned so that non-ASCII names hash alike on every platform, and the
    // unsigned product wraps by definition.
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash);
}

// Running states are stopped before their layers are discarded. Each layer then starts on the
// first clip at speed 1 without events, or stays empty when there is no clip.
void AnimationPlayer::SetController(std::shared_ptr<const AnimationController> controller, int layerCount) {
    Stop();
    controller_ = std::move(controller);
    const AnimationClip* first =
        controller_ && !controller_->animationClips.empty() ? &controller_->animationClips.front() : nullptr;
    layers_.assign(static_cast<size_t>(layerCount), Layer{});
    if (first)
        for (Layer& layer : layers_) layer.current = std::make_shared<AnimationState>(*first, 1, AnimationEventSequence{});
}

void AnimationPlayer::Play(std::string_view name, int layer, float normalizedTime) {
    Play(StringToHash(name), layer, normalizedTime);
}

void AnimationPlayer::Play(int stateHash, int layer, float normalizedTime) {
    // A fade of zero replaces the layer's states at once.
    CrossFade(stateHash, 0, layer, normalizedTime);
}

void AnimationPlayer::CrossFade(std::string_view name, float duration, int layer, float normalizedTime) {
    CrossFade(StringToHash(name), duration, layer, normalizedTime);
}

// States started by name or hash run at speed 1 and carry no events; only a ClipTransition brings
// its own.
void AnimationPlayer::CrossFade(int stateHash, float duration, int layer, float normalizedTime) {
    Start(layer, stateHash, duration, FadeMode::FromStart, normalizedTime, 1, {});
}

std::shared_ptr<AnimationState> AnimationPlayer::Play(const ClipTransition& transition) {
    return Play(transition, transition.fadeDuration, transition.fadeMode);
}

std::shared_ptr<AnimationState> AnimationPlayer::Play(const ClipTransition& transition, float fadeDuration,
                                                      FadeMode mode) {
    // Transitions always play on layer 0.
    return Start(0, StringToHash(transition.clip), fadeDuration, mode, kFromStart, transition.speed,
                 transition.Events);
}

// Returns the state now responsible for the layer, which may be one already running, or null when
// the layer or the clip is unknown.
std::shared_ptr<AnimationState> AnimationPlayer::Start(int layer, int stateHash, float fade, FadeMode mode,
                                                       float normalizedTime, float stateSpeed,
                                                       const AnimationEventSequence& events) {
    Layer* target = LayerAt(layer);
    const AnimationClip* clip = FindClip(stateHash);
    if (!target || !clip) {
        GAME_LOG_WARNING("Animation player has no state " + std::to_string(stateHash) + " on layer " +
                         std::to_string(layer));
        return nullptr;
    }
    // During a fade the incoming state counts as the newest. FixedSpeed hands it back if it is
    // still playing the same clip, so repeating a request each frame does not restart it; the new
    // speed, events and fade are then ignored.
    const auto newest = target->next ? target->next : target->current;
    if (mode == FadeMode::FixedSpeed && newest && newest->IsPlaying() && newest->Clip().name == clip->name &&
        (clip->loop || !newest->HasEnded()))
        return newest;
    auto state = std::make_shared<AnimationState>(*clip, stateSpeed, events);
    // A time that is not finite leaves the new state at its initial position.
    if (std::isfinite(normalizedTime)) state->SetNormalizedTime(normalizedTime);
    // The copy keeps the old states alive, and the layer is rewritten before any of them is
    // stopped, so whatever a stop sets off already finds the new state in place.
    auto replaced = *target;
    // If A is fading to B when C is asked for with a fade, the layer becomes A to C and B is
    // dropped. Without a fade, C stands alone. A is stopped in both cases, though it stays on the
    // layer as the outgoing state during the fade.
    if (fade > 0 && target->current) {
        *target = {target->current, state, fade, 0};
        if (replaced.next) replaced.next->Stop();
    } else {
        *target = {state, nullptr, 0, 0};
        if (replaced.next) replaced.next->Stop();
    }
    if (replaced.current) replaced.current->Stop();
    return state;
}

// Prefers the incoming state of a fade, unlike GetCurrentStateInfo, which reports the outgoing one
// until the fade ends.
std::shared_ptr<AnimationState> AnimationPlayer::CurrentState(int layer) const {
    const Layer* found = LayerAt(layer);
    if (!found) return nullptr;
    return found->next ? found->next : found->current;
}

// The braced list copies the pointers, so each state outlives its own Stop. The stopped states
// remain on their layers.
void AnimationPlayer::Stop() {
    for (Layer& layer : layers_)
        for (auto& state : {layer.current, layer.next})
            if (state) state->Stop();
}

void AnimationPlayer::Update(float seconds) {
    if (paused_) return;
    // The player's speed scales the time of clips and fades alike: at speed 2 a fade takes half as
    // long.
    for (size_t i = 0; i < layers_.size(); ++i) Advance(layers_[i], seconds * speed);
}

// Joins the animation system on waking.
void AnimationPlayer::Awake() { AnimationSystem::Register(this); }

bool AnimationPlayer::IsInTransition(int layer) const {
    const Layer* found = LayerAt(layer);
    return found && found->next;
}

AnimationStateInfo AnimationPlayer::GetCurrentStateInfo(int layer) const {
    const Layer* found = LayerAt(layer);
    return found ? InfoOf(found->current) : AnimationStateInfo{};
}

AnimationStateInfo AnimationPlayer::GetNextStateInfo(int layer) const {
    const Layer* found = LayerAt(layer);
    return found ? InfoOf(found->next) : AnimationStateInfo{};
}

void AnimationPlayer::Configure(const nlohmann::json& settings) {
    const int layerCount = JsonInput::Integer(settings, "layers", 1, 1, kMaxLayers);
    auto clips = settings.find("clips");
    // Without "clips" the present controller stays, but its layers are still rebuilt and
    // restarted.
    if (clips == settings.end()) return SetController(controller_, layerCount);
    if (!clips->is_array()) throw std::invalid_argument("\"clips\" needs a list");
    auto controller = std::make_shared<AnimationController>();
    // All entries are read before the controller is replaced, so a bad one throws while the old
    // clips are still in use.
    for (const auto& entry : *clips) controller->animationClips.push_back(ReadClip(entry));
    SetController(std::move(controller), layerCount);
}

AnimationPlayer::Layer* AnimationPlayer::LayerAt(int layer) {
    return const_cast<Layer*>(std::as_const(*this).LayerAt(layer));
}

const AnimationPlayer::Layer* AnimationPlayer::LayerAt(int layer) const {
    return layer >= 0 && layer < LayerCount() ? &layers_[static_cast<size_t>(layer)] : nullptr;
}

// If two clips share a name or a hash, the first in the list wins. The pointer leads into the
// controller's own list and is valid only while that list lives unchanged.
const AnimationClip* AnimationPlayer::FindClip(int stateHash) const {
    if (!controller_) return nullptr;
    for (const AnimationClip& clip : controller_->animationClips)
        if (StringToHash(clip.name) == stateHash) return &clip;
    return nullptr;
}

AnimationStateInfo AnimationPlayer::InfoOf(const std::shared_ptr<AnimationState>& state) {
    // An empty slot gives default info, so callers need no null check.
    if (!state) return {};
    const AnimationClip& clip = state->Clip();
    return {clip.name, StringToHash(clip.name), clip.length, clip.loop, state->NormalizedTime()};
}

// A callback fired during the advance may play another state; the layer's new states wait for the
// next frame.
void AnimationPlayer::Advance(Layer& layer, float seconds) {
    // Local copies keep both states alive through their callbacks and show afterwards whether the
    // layer was changed.
    const auto current = layer.current, next = layer.next;
    if (current) current->Advance(seconds);
    if (!next) return;
    next->Advance(seconds);
    // A callback has replaced the incoming state, so this frame's time must not count towards the
    // new fade.
    if (layer.next != next) return;
    layer.fadeElapsed += seconds;
    // With a fade of 0.5 and steps of 0.25, the second step reaches 0.5 and the incoming state
    // becomes the current one.
    if (layer.fadeElapsed >= layer.fadeDuration) layer = {layer.next, nullptr, 0, 0};
}

}  // namespace platform
