/*
 * Rewrites the damage of a shared hit record in place and hands the same pointer back, so
 * decorators run one after another build on each other's result. Immunity zeroes the damage, while
 * resistance and buff scale or shift it through one helper and leave a zero alone.
 */
#include "combat/ability/StateDecorators.h"

#include <algorithm>
#include <cmath>

#include "combat/ability/Conditions.h"

namespace game {

namespace {

float Modify(ValueModifierType type, float damage, float value) {
    return type == ValueModifierType::Mul ? damage * value : damage + value;
}

}  // namespace

// With no conditions this is true.
bool CombatUnitStateDecoratorBase::CanDecorate() {
    return std::all_of(Conditions.begin(), Conditions.end(),
                       [](StateDecoratorConditionBase* condition) { return condition->IsSatisfied(); });
}

DamageInfoPtr ImmuneDamageStateDecorator::Decorate(const DamageInfoPtr& record) {
    if (std::find(ImmuneDamageTypes.begin(), ImmuneDamageTypes.end(), record->DamageType) !=
        ImmuneDamageTypes.end())
        record->Damage = 0;
    return record;
}

void ResistanceInfo::Apply(game::DamageInfo& record) const {
    record.Damage = Modify(ModifierType, record.Damage, ModifierVal);
}

// The zero test runs before each entry: -10 with Mul 0.5 gives -5, Add 5 then gives 0, and later
// entries can't bring the damage back.
DamageInfoPtr ResistanceDamageStateDecorator::Decorate(const DamageInfoPtr& record) {
    for (const ResistanceInfo& entry : ResistanceInfoList)
        if (record->Damage != 0 && entry.IsResistanceTo(*record)) entry.Apply(*record);
    return record;
}

void BuffDamageStateDecorator::Config(ValueModifierType modifierType, float modifierVal) {
    IsTriggered = false;
    IsReady = true;
    ModifierType = modifierType;
    ModifierVal = modifierVal;
}

// The flags flip before the zero test, so even a hit of 0 uses up the ready state. For -10 and Mul
// 1.25, ceil turns -12.5 into -12.
DamageInfoPtr BuffDamageStateDecorator::Decorate(const DamageInfoPtr& record) {
    IsTriggered = true;
    IsReady = false;
    if (record->Damage == 0) return record;
    record->Damage = std::ceil(Modify(ModifierType, record->Damage, ModifierVal));
    record->DamageColor = DamageColor::Red;
    return record;
}

}  // namespace game
