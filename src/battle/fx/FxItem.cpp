/*
 * Plays one effect from a pooled template and returns it to the pool. The shorter Play overloads
 * fill in the pose from the template's root and end in the full one, which spawns, poses, restarts
 * the particles, plays the sound and may arm a timer. The effect ends through that timer or
 * through Stop, and both tell despawnCallback before the instance is given back.
 */
#include "battle/fx/FxItem.h"

#include "platform/pool/ObjectPool.h"
#include "battle/ports/AudioPort.h"
#include "framework/utils/SceneObjectEx.h"
#include "framework/utils/ShaderUtils.h"
#include "platform/assets/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ParticleSystem.h"

namespace game {

// The copy refers to the same running instance, but the timer, the despawn callback and the
// particle list are not carried over.
std::shared_ptr<FxItem> FxItem::Clone() const {
    auto copy = std::make_shared<FxItem>();
    copy->id = id;
    copy->name = name;
    copy->fxTemplate = fxTemplate;
    copy->slotTrans = slotTrans;
    copy->autoDespawn = autoDespawn;
    copy->fxInstance = fxInstance;
    copy->instanceId = instanceId;
    copy->audioName = audioName;
    return copy;
}

const std::vector<platform::Weak<platform::ParticleSystem>>& FxItem::ParticleSystems(platform::SceneObject& instance) {
    // The list is rebuilt only when the instance changes, so Stop reuses what Play gathered.
    if (particlesOf_.Get() == &instance) return particles_;
    particles_.clear();
    if (auto* own = instance.GetComponent<platform::ParticleSystem>())
        particles_.emplace_back(own);
    else
        for (platform::ParticleSystem* system : instance.GetComponentsInChildren<platform::ParticleSystem>(true))
            particles_.emplace_back(system);
    particlesOf_ = instance.Handle();
    return particles_;
}

void FxItem::Play(const platform::Vector3& position, platform::SceneObject* parent) {
    // Without a template a default node supplies the pose.
    const auto& root = fxTemplate ? fxTemplate->Root() : platform::Template::Node{};
    Play(position, root.rotation, root.scale, parent);
}

void FxItem::Play(platform::SceneObject* parent, bool zeroPosition) {
    const auto& root = fxTemplate ? fxTemplate->Root() : platform::Template::Node{};
    Play(zeroPosition ? platform::Vector3{} : root.position, root.rotation, root.scale, parent);
}

void FxItem::Play(const platform::Vector3& position, const platform::Vector3& rotation,
                  const platform::Vector3& scale, platform::SceneObject* parent) {
    platform::SceneObject* instance = platform::ObjectPool::Spawn(fxTemplate, parent, false);
    if (!instance) return;
    fxInstance = instance->Handle();
    // Pose and shaders are set before activation, so the effect does not appear where its last use
    // left it.
    instance->localPosition = position;
    instance->localEulerAngles = rotation;
    instance->localScale = scale;
    ShaderUtils::FixParticleShaders(instance);
    instance->SetActive(true);
    for (const auto& handle : ParticleSystems(*instance))
        if (platform::ParticleSystem* system = handle.Get()) {
            // A pooled system may still be partway through its last run, so it is stopped before
            // it plays.
            system->Stop();
            system->Play();
        }
    GAME_LOG("Play FX id: " + std::to_string(id) + " name: " + name + " audioName: " + audioName);
    if (!audioName.empty()) {
        platform::Log("PlayAudio");
        AudioPort::PlayOnce(audioName);
    }
    if (!autoDespawn) return;
    const float duration = SceneObjectEx::GetParticleDuration(instance, true, false, false);
    // The item must be owned by a shared_ptr, or the weak pointer is empty and the timer does
    // nothing. Comparing the handles keeps an old timer from despawning a newer instance after
    // another Play.
    timer = TimerHandle::Once(duration, [weak = weak_from_this(), handle = instance->Handle()] {
        auto item = weak.lock();
        if (!item || !handle || item->fxInstance.Get() != handle.Get()) return;
        item->timer.Release();
        item->Despawn();
    });
}

void FxItem::Stop() {
    platform::SceneObject* instance = fxInstance.Get();
    if (!instance) return;
    for (const auto& handle : ParticleSystems(*instance))
        if (platform::ParticleSystem* system = handle.Get()) system->Stop();
    // Runs while fxInstance is still set, so the receiver can reach the instance.
    if (despawnCallback) despawnCallback(*this);
    platform::ObjectPool::Despawn(instance);
    Cleanup();
}

// Unlike Stop, this neither stops the particles nor removes the timer.
void FxItem::Despawn() {
    platform::SceneObject* instance = fxInstance.Get();
    if (despawnCallback) despawnCallback(*this);
    platform::ObjectPool::Despawn(instance);
    fxInstance = nullptr;
}

void FxItem::Cleanup() {
    fxInstance = nullptr;
    instanceId = 0;
    // Keeps a pending timer from firing for an effect that was stopped early.
    timer.Remove();
}

}  // namespace game
