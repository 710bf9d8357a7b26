#pragma once
#include <memory>
#include <string>

#include "combat/DamageInfo.h"

namespace game {

class AbilityBase;
class AbilityDamageAction;
class CombatTargetAssigner;
class ICombatUnit;

// An ability whose cast runs one damage action on the targets an assigner holds. The caller sets
// the action's pre-step that sizes each hit.
class CastDamageAbility {
public:
    static CastDamageAbility Build(ICombatUnit* caster, const std::string& actionName,
                                   CombatTargetAssigner* targetAssigner);
    // The record a damage action starts from: physical, -10, yellow.
    static DamageInfoPtr NewDamageRecord();

    std::shared_ptr<AbilityBase> ability;
    std::shared_ptr<AbilityDamageAction> action;
};

}  // namespace game
