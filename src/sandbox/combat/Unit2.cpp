/*
 * Gives the unit an interactable that points back to it, and a poison ability that answers damage
 * taken. CastPoisonAbility builds the ability and casts it; from then on the take-damage event
 * runs the create action, which sets the poison thinker going.
 */
#include "sandbox/combat/Unit2.h"

#include "combat/ability/AbilityBase.h"
#include "combat/ability/AbilityDamageAction.h"
#include "combat/ability/AbilityEvents.h"
#include "combat/ability/AbilityThinkerModifier.h"
#include "combat/ability/Interactable.h"
#include "combat/ability/TargetSelectors.h"
#include "combat/ability/ThinkerChain.h"
#include "platform/scene/SceneObject.h"

namespace game {

// A linked interactable is kept, otherwise the first one found on the object or below it is used;
// with none, nothing is linked.
void Unit2::InitInteractables() {
    if (!Damagable) Damagable = gameObject()->GetComponentInChildren<Interactable>(true);
    if (Damagable) Damagable->ParentCombatUnit = this;
}

void Unit2::InitPoisonAbility() {
    _poisonAbility = builtAbilities_.emplace_back(std::make_shared<AbilityBase>(this));
    ThinkerChain chain = ThinkerChain::Build(
        *_poisonAbility, this, {"Poison Damage", {}, "Poison Thinker", PoisonDuration, PoisonThinkInterval});
    // Target types are left empty above because these two selectors do the choosing. Each gets a
    // plain pointer to the action that owns it, so it can't outlive that action.
    chain.thinker->TargetSelector = std::make_unique<SelectOtherTargetSelector>(this, chain.thinker.get());
    chain.create->TargetSelector = std::make_unique<ActionEventTargetSelector>(this, chain.create.get());
    auto tookDamage = std::make_shared<OnTakeDamageAbilityEvent>(this, nullptr);
    tookDamage->TriggerActionList.push_back(chain.create);
    _poisonAbility->Events.push_back(tookDamage);
}

// Each call adds another ability to builtAbilities_, and the earlier ones stay in the list.
void Unit2::CastPoisonAbility() {
    InitPoisonAbility();
    _poisonAbility->Cast();
}

}  // namespace game
