#pragma once
#include <memory>

#include "combat/CombatEnums.h"
#include "config/enums/GameEnums.h"
#include "framework/core/RecyclingAllocator.h"

namespace game {

class ICombatUnit;

// The record of one hit or heal on its way from the dealer to the target and back. Damage is
// signed: negative damages, positive heals, 0 is nothing.
class DamageInfo {
public:
    DamageInfo() = default;
    DamageInfo(game::DamageType damageType, float damage, game::DamageColor damageColor)
        : DamageType(damageType), Damage(damage), DamageColor(damageColor) {}

    game::DamageType DamageType = game::DamageType::None;
    float Damage = 0;
    float AbsorbShield = 0;
    game::DamageColor DamageColor = game::DamageColor::Yellow;
    game::ElementalType ElementalType = game::ElementalType::Physical;
    bool IsCritical = false;
    // How many hits a merged record stands for.
    int DamageCount = 1;
    // The combatant that dealt the hit; written by the target's take-damage step.
    ICombatUnit* CombatUnit = nullptr;

    // A copy with DamageCount 1.
    std::shared_ptr<DamageInfo> Clone() const {
        auto copy = MakeRecycled<DamageInfo>(*this);
        copy->DamageCount = 1;
        return copy;
    }
};

using DamageInfoPtr = std::shared_ptr<DamageInfo>;

}  // namespace game
