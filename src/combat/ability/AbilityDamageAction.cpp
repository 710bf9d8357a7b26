/*
 * Applies damage or healing target by target; OnActionEnded fires per heal and per hit that did
 * something, not once per run.
 */
#include "combat/ability/AbilityDamageAction.h"

#include "combat/HitPass.h"
#include "combat/ability/UnitCast.h"

namespace game {

void AbilityDamageAction::DealDamageToTargets() {
    // Holding the list keeps it alive if a hit runs this action again and SetTargetUnits swaps in
    // another.
    CombatUnitListPtr targets = TargetUnits;
    HitPass pass;
    for (size_t i = 0; i < targets->size(); ++i) DealDamageToTarget((*targets)[i]);
}

void AbilityDamageAction::DealDamageToTarget(ICombatUnit* target) {
    if (ProcessDamageFunc && !ProcessDamageFunc(Caster, target, DamageInfo)) return;
    auto& dealer = CastTo<IDamageDealerCombatUnit>(Caster);
    DamageInfoPtr record = dealer.DealDamage(DamageInfo, target);
    record = CastTo<IHealthOwnerCombatUnit>(target).TakeDamage(record, Caster);
    // The target has the last word: when its record comes back with 0 damage, neither the dealer
    // nor the OnActionEnded listeners hear of the hit.
    if (record->Damage == 0) return;
    dealer.DealtDamage(record, target);
    FireOnActionEnded();
}

void AbilityHealAction::HealTargets() {
    CombatUnitListPtr targets = TargetUnits;
    for (size_t i = 0; i < targets->size(); ++i) HealTarget((*targets)[i]);
}

void AbilityHealAction::HealTarget(ICombatUnit* target) {
    CastTo<IHealthOwnerCombatUnit>(target).Heal(HealtAmount);
    FireOnActionEnded();
}

}  // namespace game
