#pragma once
#include <memory>
#include <vector>

#include "combat/ability/ICombatUnit.h"

namespace game {

class AbilityActionBase;
class AbilityBase;
class AbilityThinkerModifier;
class CombatTargetAssigner;
class InteractableCollider;

// Runs its actions when its source signals. Binding subscribes handlers on the source; unbinding
// takes them off again and empties the action list. Handlers hold only a life token of the event,
// so a source that outlives its event calls nothing.
class AbilityEventBase {
public:
    explicit AbilityEventBase(AbilityActionBase* boundAction) : _bindedAction(boundAction) {}
    virtual ~AbilityEventBase() = default;

    std::vector<std::shared_ptr<AbilityActionBase>> TriggerActionList;

    virtual void Bind() = 0;
    virtual void Unbind() = 0;
    // CheckAndInvoke of every action in order, with the bound action as parent and this event as
    // parent event; the length is read before every step, so unbinding during the run ends it.
    void Trigger();

protected:
    // A handler that calls `body` while this event lives.
    template <typename... Args, typename Body>
    std::function<void(Args...)> Guarded(Body body) {
        return [life = std::weak_ptr<int>(life_), body](Args... args) {
            if (life.lock()) body(args...);
        };
    }
    void ClearActions() { TriggerActionList.clear(); }

    AbilityActionBase* _bindedAction;
    bool _triggerOnce = false;

private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class OnCastStartedAbilityEvent : public AbilityEventBase {
public:
    OnCastStartedAbilityEvent(AbilityBase* parentAbility, AbilityActionBase* boundAction);
    AbilityBase* Parentability;
    void Bind() override;
    void Unbind() override;

private:
    int token_ = 0;
};

// Triggers once per unit entering the collider (and at once for every unit already in it);
// unbinds when the ability has executed.
class OnContactEnterAbilityEvent : public AbilityEventBase {
public:
    OnContactEnterAbilityEvent(InteractableCollider* collider, AbilityBase* boundAbility,
                               AbilityActionBase* boundAction);
    void Bind() override;
    void Unbind() override;
    void CheckInitialTriggger();

private:
    AbilityBase* _bindedAbility;
    InteractableCollider* _targetInteractableCollider;
    int executedToken_ = 0;
    int enteredToken_ = 0;
};

// Fires on the dealer's first dealt damage, then unbinds.
class OnDealtDamageAbilityEvent : public AbilityEventBase {
public:
    OnDealtDamageAbilityEvent(IDamageDealerCombatUnit* parentUnit, AbilityActionBase* boundAction);
    void Bind() override;
    void Unbind() override;

private:
    IDamageDealerCombatUnit* _parentUnit;
    int token_ = 0;
};

// Listens for hit triggers of an assigner and does nothing with them; unbinds when the ability has
// executed.
class OnHitTriggerAbilityEvent : public AbilityEventBase {
public:
    OnHitTriggerAbilityEvent(CombatTargetAssigner* targetAssigner, AbilityBase* boundAbility,
                             AbilityActionBase* boundAction);
    void Bind() override;
    void Unbind() override;

private:
    AbilityBase* _bindedAbility;
    CombatTargetAssigner* _targetAssigner;
    int executedToken_ = 0;
    int hitToken_ = 0;
};

// Triggers whenever its owner takes damage, remembering who dealt it.
class OnTakeDamageAbilityEvent : public AbilityEventBase, public ICombatUnitTriggeredEvent {
public:
    OnTakeDamageAbilityEvent(IHealthOwnerCombatUnit* parentUnit, AbilityActionBase* boundAction);
    void Bind() override;
    void Unbind() override;
    ICombatUnit* Other() const override { return other_; }

private:
    IHealthOwnerCombatUnit* _parentUnit;
    ICombatUnit* other_ = nullptr;
    int token_ = 0;
};

// Triggers at every think of its thinker; unbinds when the thinker's action ends.
class OnThinkModifierEvent : public AbilityEventBase {
public:
    OnThinkModifierEvent(AbilityThinkerModifier* parentModifier, AbilityActionBase* boundAction);
    void Bind() override;
    void Unbind() override;

private:
    AbilityThinkerModifier* _parentModifier;
    int thinkToken_ = 0;
    int endedToken_ = 0;
};

}  // namespace game
