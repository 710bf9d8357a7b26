/*
 * Ties signals of abilities, colliders, units and thinkers to Trigger, which runs the event's
 * actions. Constructors call Bind themselves, so an event listens from construction on; binding
 * again without Unbind overwrites the tokens, and the earlier handlers can no longer be removed.
 * Unbind also empties the action list, so a rebound event needs its actions added anew. Sources
 * are held by plain pointer and must still exist when Unbind runs.
 */
#include "combat/ability/AbilityEvents.h"

#include "combat/ability/AbilityActionBase.h"
#include "combat/ability/AbilityBase.h"
#include "combat/ability/AbilityThinkerModifier.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/ability/Interactable.h"

namespace game {

void AbilityEventBase::Trigger() {
    for (size_t i = 0; i < TriggerActionList.size(); ++i) {
        // The copied pointer keeps the action alive while it runs, even if its own effects unbind
        // this event and clear the list.
        std::shared_ptr<AbilityActionBase> action = TriggerActionList[i];
        action->CheckAndInvoke(_bindedAction, this);
    }
}

OnCastStartedAbilityEvent::OnCastStartedAbilityEvent(AbilityBase* parentAbility,
                                                     AbilityActionBase* boundAction)
    : AbilityEventBase(boundAction), Parentability(parentAbility) {
    // During construction this call reaches the Bind of this class, not that of a class derived
    // from it.
    Bind();
}

void OnCastStartedAbilityEvent::Bind() {
    token_ = Parentability->OnCastStarted.Add(Guarded<>([this] { Trigger(); }));
}

void OnCastStartedAbilityEvent::Unbind() {
    Parentability->OnCastStarted.Remove(token_);
    ClearActions();
}

OnContactEnterAbilityEvent::OnContactEnterAbilityEvent(InteractableCollider* collider,
                                                       AbilityBase* boundAbility,
                                                       AbilityActionBase* boundAction)
    : AbilityEventBase(boundAction), _bindedAbility(boundAbility), _targetInteractableCollider(collider) {
    Bind();
}

void OnContactEnterAbilityEvent::Bind() {
    // Running the ability to its end is what stops the listening; until then each entering unit
    // triggers the actions again.
    executedToken_ = _bindedAbility->OnAbilityExecuted.Add(Guarded<>([this] { Unbind(); }));
    enteredToken_ = _targetInteractableCollider->OnTargetEntered.Add(
        Guarded<ICombatUnit*>([this](ICombatUnit*) { Trigger(); }));
    CheckInitialTriggger();
}

void OnContactEnterAbilityEvent::CheckInitialTriggger() {
    // This is a copy, so units that enter or leave while actions run do not change the number of
    // triggers. Two occupants give two calls; the unit is not passed on, since each action asks
    // its own selector for targets.
    auto occupants = *_targetInteractableCollider->Targets;
    for (size_t i = 0; i < occupants.size(); ++i) Trigger();
}

void OnContactEnterAbilityEvent::Unbind() {
    _bindedAbility->OnAbilityExecuted.Remove(executedToken_);
    _targetInteractableCollider->OnTargetEntered.Remove(enteredToken_);
    ClearActions();
}

OnDealtDamageAbilityEvent::OnDealtDamageAbilityEvent(IDamageDealerCombatUnit* parentUnit,
                                                     AbilityActionBase* boundAction)
    : AbilityEventBase(boundAction), _parentUnit(parentUnit) {
    Bind();
}

void OnDealtDamageAbilityEvent::Bind() {
    token_ = _parentUnit->OnDealtDamage().Add(
        Guarded<const DamageInfoPtr&, ICombatUnit*>([this](const DamageInfoPtr&, ICombatUnit*) {
            // The order matters: Unbind clears the action list, so unbinding first would leave
            // Trigger nothing to run.
            Trigger();
            Unbind();
        }));
}

void OnDealtDamageAbilityEvent::Unbind() {
    _parentUnit->OnDealtDamage().Remove(token_);
    ClearActions();
}

OnHitTriggerAbilityEvent::OnHitTriggerAbilityEvent(CombatTargetAssigner* targetAssigner,
                                                   AbilityBase* boundAbility,
                                                   AbilityActionBase* boundAction)
    : AbilityEventBase(boundAction), _bindedAbility(boundAbility), _targetAssigner(targetAssigner) {
    Bind();
}

void OnHitTriggerAbilityEvent::Bind() {
    executedToken_ = _bindedAbility->OnAbilityExecuted.Add(Guarded<>([this] { Unbind(); }));
    // The handler captures nothing of this event, so it needs no life guard; the token is kept
    // only so that Unbind can take it off.
    hitToken_ = _targetAssigner->OnHitTrigger.Add([](ICombatUnit*) {});
}

void OnHitTriggerAbilityEvent::Unbind() {
    _bindedAbility->OnAbilityExecuted.Remove(executedToken_);
    _targetAssigner->OnHitTrigger.Remove(hitToken_);
    ClearActions();
}

OnTakeDamageAbilityEvent::OnTakeDamageAbilityEvent(IHealthOwnerCombatUnit* parentUnit,
                                                   AbilityActionBase* boundAction)
    : AbilityEventBase(boundAction), _parentUnit(parentUnit) {
    Bind();
}

void OnTakeDamageAbilityEvent::Bind() {
    token_ = _parentUnit->OnTookDamage().Add(
        Guarded<const DamageInfoPtr&, ICombatUnit*>([this](const DamageInfoPtr&, ICombatUnit* other) {
            // Stored before Trigger so that conditions and actions asking for Other() get the unit
            // of this hit; it then stays set until the next one.
            other_ = other;
            Trigger();
        }));
}

void OnTakeDamageAbilityEvent::Unbind() {
    _parentUnit->OnTookDamage().Remove(token_);
    ClearActions();
}

OnThinkModifierEvent::OnThinkModifierEvent(AbilityThinkerModifier* parentModifier,
                                           AbilityActionBase* boundAction)
    : AbilityEventBase(boundAction), _parentModifier(parentModifier) {
    Bind();
}

void OnThinkModifierEvent::Bind() {
    thinkToken_ = _parentModifier->OnThink.Add(Guarded<>([this] { Trigger(); }));
    // The end of the thinker's action also drops the actions here, so thinks of a later run do
    // nothing unless the event is bound and filled again.
    endedToken_ = _parentModifier->OnActionEnded.Add(
        Guarded<AbilityActionBase*>([this](AbilityActionBase*) { Unbind(); }));
}

void OnThinkModifierEvent::Unbind() {
    _parentModifier->OnThink.Remove(thinkToken_);
    _parentModifier->OnActionEnded.Remove(endedToken_);
    ClearActions();
}

}  // namespace game
