#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace game {

// A model's attack hit effect (a template id of the scene's hit store) and where hits on the
// model show.
class CombatFxStore : public platform::Component {
public:
    int AttackFxId = 2;
    platform::SceneObject* BeAttackedFxSlotPoint = nullptr;

    void Start() override;
    // Plays this model's attack hit effect at local position 0 under the target's hit slot.
    void PlayAttackHitFx(platform::SceneObject* enemyBeAttackedSlot);
    // The hit slot, found by its child path once the model is built.
    platform::SceneObject* HitSlot();
    // Settings: "AttackFxId", "BeAttackedFxSlotPoint" (child path; the model itself for ".").
    void Configure(const nlohmann::json& settings) override;

private:
    std::string slotPath_;
};

}  // namespace game
