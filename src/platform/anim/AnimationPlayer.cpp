#include "platform/anim/AnimationPlayer.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
const bool registered = ComponentRegistry::Register<AnimationPlayer>("AnimationPlayer");

AnimationClip ReadClip(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        !entry.contains("length") || !entry["length"].is_number() || entry["length"].get<float>() < 0)
        throw std::invalid_argument("each of \"clips\" needs a \"name\" and a \"length\" of at least 0");
    return {entry["name"].get<std::string>(), entry["length"].get<float>(), entry.value("loop", false)};
}
}  // namespace

int AnimationPlayer::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;  // 32-bit FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash);
}

void AnimationPlayer::SetController(std::shared_ptr<const AnimationController> controller, int layerCount) {
    controller_ = std::move(controller);
    const AnimationClip* first =
        controller_ && !controller_->animationClips.empty() ? &controller_->animationClips.front() : nullptr;
    layers_.assign(static_cast<size_t>(layerCount), Layer{{first, 0}, {}, 0, 0});
}

void AnimationPlayer::Play(std::string_view name, int layer, float normalizedTime) {
    Play(StringToHash(name), layer, normalizedTime);
}

void AnimationPlayer::Play(int stateHash, int layer, float normalizedTime) {
    CrossFade(stateHash, 0, layer, normalizedTime);
}

void AnimationPlayer::CrossFade(std::string_view name, float duration, int layer, float normalizedTime) {
    CrossFade(StringToHash(name), duration, layer, normalizedTime);
}

void AnimationPlayer::CrossFade(int stateHash, float duration, int layer, float normalizedTime) {
    Layer* target = LayerAt(layer);
    const AnimationClip* clip = FindClip(stateHash);
    if (!target || !clip) {
        LogWarning("Animation player has no state " + std::to_string(stateHash) + " on layer " +
                   std::to_string(layer));
        return;
    }
    const PlayingState start = StartOf(*clip, normalizedTime);
    if (duration > 0) {
        *target = {target->current, start, duration, 0};
    } else {
        *target = {start, {}, 0, 0};
    }
}

void AnimationPlayer::Update(float seconds) {
    if (paused_) return;
    for (Layer& layer : layers_) Advance(layer, seconds * speed);
}

void AnimationPlayer::Update() { Update(Time::DeltaTime()); }

bool AnimationPlayer::IsInTransition(int layer) const {
    const Layer* found = LayerAt(layer);
    return found && found->next.clip;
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
    const int layerCount = settings.value("layers", 1);
    if (layerCount < 1) throw std::invalid_argument("\"layers\" needs at least 1");
    auto clips = settings.find("clips");
    if (clips == settings.end()) return SetController(controller_, layerCount);
    if (!clips->is_array()) throw std::invalid_argument("\"clips\" needs a list");
    auto controller = std::make_shared<AnimationController>();
    for (const auto& entry : *clips) controller->animationClips.push_back(ReadClip(entry));
    SetController(std::move(controller), layerCount);
}

AnimationPlayer::Layer* AnimationPlayer::LayerAt(int layer) {
    return const_cast<Layer*>(std::as_const(*this).LayerAt(layer));
}

const AnimationPlayer::Layer* AnimationPlayer::LayerAt(int layer) const {
    return layer >= 0 && layer < LayerCount() ? &layers_[static_cast<size_t>(layer)] : nullptr;
}

const AnimationClip* AnimationPlayer::FindClip(int stateHash) const {
    if (!controller_) return nullptr;
    for (const AnimationClip& clip : controller_->animationClips)
        if (StringToHash(clip.name) == stateHash) return &clip;
    return nullptr;
}

AnimationPlayer::PlayingState AnimationPlayer::StartOf(const AnimationClip& clip, float normalizedTime) {
    return {&clip, std::isfinite(normalizedTime) ? normalizedTime * clip.length : 0};
}

AnimationStateInfo AnimationPlayer::InfoOf(const PlayingState& state) {
    if (!state.clip) return {};
    const AnimationClip& clip = *state.clip;
    // A clip without length is over as soon as it starts.
    const float normalized = clip.length > 0 ? state.time / clip.length : 1;
    return {clip.name, StringToHash(clip.name), clip.length, clip.loop, normalized};
}

void AnimationPlayer::Advance(Layer& layer, float seconds) {
    layer.current.time += seconds;
    if (!layer.next.clip) return;
    layer.next.time += seconds;
    layer.fadeElapsed += seconds;
    if (layer.fadeElapsed >= layer.fadeDuration) layer = {layer.next, {}, 0, 0};
}

}  // namespace platform
