/*
 * Resolves the slot where hits on a model show and plays the model's own hit effect through the
 * effect manager's hit store; without that store nothing plays.
 */
#include "battle/fx/CombatFxStore.h"

#include <nlohmann/json.hpp>

#include "combat/FxManager.h"
#include "platform/core/JsonInput.h"
#include "platform/scene/SceneObject.h"

namespace game {
void CombatFxStore::Configure(const nlohmann::json& settings) {
    AttackFxId = platform::JsonInput::Integer(settings, "AttackFxId", 2);
    slotPath_ = settings.value("BeAttackedFxSlotPoint", "");
}

void CombatFxStore::Start() { HitSlot(); }

platform::SceneObject* CombatFxStore::HitSlot() {
    // A slot already set is kept. Otherwise each call searches again until the child is found.
    if (!BeAttackedFxSlotPoint && !slotPath_.empty())
        BeAttackedFxSlotPoint = slotPath_ == "." ? gameObject() : gameObject()->Find(slotPath_);
    return BeAttackedFxSlotPoint;
}

void CombatFxStore::PlayAttackHitFx(platform::SceneObject* enemyBeAttackedSlot) {
    if (auto& store = FxManager::Instance().FxConfig.fxStore) store->PlayFx(AttackFxId, enemyBeAttackedSlot);
}

}  // namespace game
