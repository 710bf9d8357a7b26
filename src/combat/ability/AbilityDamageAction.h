#pragma once
#include <functional>

#include "combat/ability/AbilityActionBase.h"

namespace game {

// Carries one reused damage record through the caster's outgoing pass, the target's incoming pass
// and back to the caster, for every target of the run.
class AbilityDamageAction : public AbilityActionBase {
public:
    // The pre-step of one hit: rewrites the record; false skips that target.
    using DamageFunc =
        std::function<bool(ICombatUnit* caster, ICombatUnit* target, const DamageInfoPtr& record)>;

    AbilityDamageAction(std::string name, ICombatUnit* caster, DamageInfoPtr damageInfo)
        : AbilityActionBase(std::move(name), caster), DamageInfo(std::move(damageInfo)) {}

    DamageInfoPtr DamageInfo;
    DamageFunc ProcessDamageFunc;

    void Invoke() override { DealDamageToTargets(); }
    void DealDamageToTargets();
    void DealDamageToTarget(ICombatUnit* target);
};

// Heals every target by a fixed amount.
class AbilityHealAction : public AbilityActionBase {
public:
    AbilityHealAction(std::string name, ICombatUnit* caster, float amount)
        : AbilityActionBase(std::move(name), caster), HealtAmount(amount) {}

    float HealtAmount;

    void Invoke() override { HealTargets(); }
    void HealTargets();
    void HealTarget(ICombatUnit* target);
};

}  // namespace game
