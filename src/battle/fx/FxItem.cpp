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
namespace {

// The instance's own particle system, else those below it. Looked up on every play: the pool may
// hand out another instance of the same template than the last time.
std::vector<platform::ParticleSystem*> ParticleSystems(platform::SceneObject& instance) {
    if (auto* own = instance.GetComponent<platform::ParticleSystem>()) return {own};
    return instance.GetComponentsInChildren<platform::ParticleSystem>(true);
}

}  // namespace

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

void FxItem::Play(const platform::Vector3& position, platform::SceneObject* parent) {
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
    instance->localPosition = position;
    instance->localEulerAngles = rotation;
    instance->localScale = scale;
    ShaderUtils::FixParticleShaders(instance);
    instance->SetActive(true);
    for (platform::ParticleSystem* system : ParticleSystems(*instance)) {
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
    for (platform::ParticleSystem* system : ParticleSystems(*instance)) system->Stop();
    if (despawnCallback) despawnCallback(*this);
    platform::ObjectPool::Despawn(instance);
    Cleanup();
}

void FxItem::Despawn() {
    platform::SceneObject* instance = fxInstance.Get();
    if (despawnCallback) despawnCallback(*this);
    platform::ObjectPool::Despawn(instance);
    fxInstance = nullptr;
}

void FxItem::Cleanup() {
    fxInstance = nullptr;
    instanceId = 0;
    timer.Remove();
}

}  // namespace game
