#include "battle/fx/FxItem.h"

#include "battle/BattlePool.h"
#include "battle/ports/AudioPort.h"
#include "framework/core/TimerManager.h"
#include "framework/utils/SceneObjectEx.h"
#include "framework/utils/ShaderUtils.h"
#include "platform/assets/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace game {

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
    platform::SceneObject* instance = BattlePool::Spawn(fxTemplate, parent, false);
    if (!instance) return;
    fxInstance = instance->Handle();
    instance->localPosition = position;
    instance->localEulerAngles = rotation;
    instance->localScale = scale;
    ShaderUtils::FixParticleShaders(instance);
    instance->SetActive(true);
    platform::Log("Play FX id: " + std::to_string(id) + " name: " + name + " audioName: " + audioName);
    if (!audioName.empty()) {
        platform::Log("PlayAudio");
        AudioPort::PlayOnce(audioName);
    }
    if (!autoDespawn) return;
    const float duration = SceneObjectEx::GetParticleDuration(instance, true, false, false);
    timer = TimerManager::Instance().Once(duration, [weak = weak_from_this(), handle = instance->Handle()] {
        auto item = weak.lock();
        if (!item || !handle || item->fxInstance.Get() != handle.Get()) return;
        item->timer = 0;
        item->Despawn();
    });
}

void FxItem::Stop() {
    platform::SceneObject* instance = fxInstance.Get();
    if (!instance) return;
    if (despawnCallback) despawnCallback(*this);
    BattlePool::Despawn(instance);
    Cleanup();
}

void FxItem::Despawn() {
    platform::SceneObject* instance = fxInstance.Get();
    if (despawnCallback) despawnCallback(*this);
    BattlePool::Despawn(instance);
    fxInstance = nullptr;
}

void FxItem::Cleanup() {
    fxInstance = nullptr;
    instanceId = 0;
    if (timer > 0) TimerManager::Instance().RemoveTimer(timer);
    timer = 0;
}

}  // namespace game
