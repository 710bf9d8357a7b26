/*
 * Wires up an ability whose cast-started event runs a single damage action, with the targets read
 * from the assigner each time the selector is asked. The event shares the action with the returned
 * handle, so changes the caller makes through that handle reach the action that will run.
 */
#include "combat/ability/CastDamageAbility.h"

#include "combat/ability/AbilityBase.h"
#include "combat/ability/AbilityDamageAction.h"
#include "combat/ability/AbilityEvents.h"
#include "combat/ability/TargetSelectors.h"

namespace game {

CastDamageAbility CastDamageAbility::Build(ICombatUnit* caster, const std::string& actionName,
                                           CombatTargetAssigner* targetAssigner) {
    CastDamageAbility built{std::make_shared<AbilityBase>(caster),
                            std::make_shared<AbilityDamageAction>(actionName, caster, NewDamageRecord())};
    // The selector keeps the bare assigner pointer, so the assigner must outlive this action.
    auto selector = std::make_unique<AssignTargetSelector>(caster, targetAssigner);
    selector->SetTargetTypes({TargettedActionTargetType::Target});
    built.action->TargetSelector = std::move(selector);
    auto castStarted = std::make_shared<OnCastStartedAbilityEvent>(built.ability.get(), nullptr);
    castStarted->TriggerActionList.push_back(built.action);
    built.ability->Events.push_back(castStarted);
    return built;
}

// A new record per call keeps a change to one action's damage out of another's.
DamageInfoPtr CastDamageAbility::NewDamageRecord() {
    return std::make_shared<DamageInfo>(DamageType::Physical, -10, DamageColor::Yellow);
}

}  // namespace game
