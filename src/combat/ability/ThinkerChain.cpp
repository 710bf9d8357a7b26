/*
 * Builds the three linked parts of a repeating hit: the create action holds the thinker, and the
 * thinker's think event triggers the damage action. The ability receives the thinker and the
 * event, while the create action is only returned, so it does nothing until the caller binds it.
 */
#include "combat/ability/ThinkerChain.h"

#include "combat/ability/AbilityBase.h"
#include "combat/ability/AbilityDamageAction.h"
#include "combat/ability/AbilityEvents.h"
#include "combat/ability/CastDamageAbility.h"
#include "combat/ability/AbilityThinkerModifier.h"
#include "combat/ability/TargetSelectors.h"

namespace game {

ThinkerChain ThinkerChain::Build(AbilityBase& ability, ICombatUnit* caster, const Recipe& recipe) {
    ThinkerChain chain;
    chain.damage =
        std::make_shared<AbilityDamageAction>(recipe.damageName, caster, CastDamageAbility::NewDamageRecord());
    // The damage action must exist before its selector, which points back to it. That pointer is
    // bare because the action holds the selector, and shared ownership both ways would never be
    // released.
    auto thinkerTargets = std::make_unique<SelectOtherTargetSelector>(caster, chain.damage.get());
    if (!recipe.damageKinds.empty()) thinkerTargets->SetTargetTypes(recipe.damageKinds);
    chain.damage->TargetSelector = std::move(thinkerTargets);

    chain.thinker =
        std::make_shared<AbilityThinkerModifier>(recipe.thinkerName, caster, recipe.duration, recipe.thinkInterval);
    ability.Modifiers.push_back(chain.thinker);
    auto think = std::make_shared<OnThinkModifierEvent>(chain.thinker.get(), chain.thinker.get());
    think->TriggerActionList.push_back(chain.damage);
    ability.Events.push_back(think);

    chain.create = std::make_shared<AbilityCreateThinkerAction>(recipe.thinkerName, caster, chain.thinker);
    return chain;
}

}  // namespace game
