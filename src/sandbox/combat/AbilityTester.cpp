/*
 * Maps key presses to ability casts on the caster and to damage decorators on the two units. Each
 * Add method builds a decorator, keeps it in a member and hands it to a unit; the matching Remove
 * method passes that same object back to the same unit. An Add therefore has to come before its
 * Remove.
 */
#include "sandbox/combat/AbilityTester.h"

#include "combat/ability/StateDecorators.h"
#include "sandbox/combat/Unit1.h"
#include "sandbox/combat/Unit2.h"
#include "platform/input/Input.h"

namespace game {

using platform::Input;
using platform::KeyCode;

// The tests are independent, so several keys can act in one frame, in the order written: Q and A
// together add the immunity and then remove it.
void AbilityTester::CheckInput() {
    if (!CasterUnit || !TargetUnit) return;
    if (Input::GetKeyDown(KeyCode::Alpha1)) CasterUnit->CastDamageAbility();
    if (Input::GetKeyDown(KeyCode::Alpha2)) CasterUnit->CastDOTAbility();
    if (Input::GetKeyDown(KeyCode::Q)) AddImmunity();
    if (Input::GetKeyDown(KeyCode::A)) RemoveImmunity();
    if (Input::GetKeyDown(KeyCode::W)) AddResistance();
    if (Input::GetKeyDown(KeyCode::S)) RemoveResistance();
    if (Input::GetKeyDown(KeyCode::E)) AddDamageBuff();
    if (Input::GetKeyDown(KeyCode::D)) RemoveDamageBuff();
}

void AbilityTester::AddImmunity() {
    // A new decorator is built at each call, and the member then refers to the newest one, which
    // is the one RemoveImmunity takes off.
    _immuneDecorator =
        std::make_shared<ImmuneDamageStateDecorator>(TargetUnit, std::vector{DamageType::Physical});
    TargetUnit->AddStateDecorator(_immuneDecorator);
}

void AbilityTester::RemoveImmunity() {
    TargetUnit->RemoveStateDecorator(_immuneDecorator);
}

void AbilityTester::AddResistance() {
    _resistanceDecorator = std::make_shared<ResistanceDamageStateDecorator>(
        TargetUnit,
        std::vector{ResistanceInfo(ValueModifierType::Add, DamageType::Physical, ResistanceValue)});
    TargetUnit->AddStateDecorator(_resistanceDecorator);
}

void AbilityTester::RemoveResistance() {
    TargetUnit->RemoveStateDecorator(_resistanceDecorator);
}

// Unlike the immunity and the resistance, the buff belongs to the caster, so both its adding and
// its removal must go to CasterUnit.
void AbilityTester::AddDamageBuff() {
    _buffDamageDecorator =
        std::make_shared<BuffDamageStateDecorator>(CasterUnit, ValueModifierType::Mul, DamageBuffValue);
    CasterUnit->AddStateDecorator(_buffDamageDecorator);
}

void AbilityTester::RemoveDamageBuff() {
    CasterUnit->RemoveStateDecorator(_buffDamageDecorator);
}

}  // namespace game
