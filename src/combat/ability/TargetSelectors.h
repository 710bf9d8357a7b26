#pragma once
#include <memory>
#include <vector>

#include "combat/ability/ICombatUnit.h"

namespace game {

class AbilityActionBase;
class CombatTargetAssigner;
class InteractableCollider;

// The kind list every selector keeps; SetTargetTypes replaces it.
class TargetTypesSelector : public IAbilityTargetSelector {
public:
    const std::vector<TargettedActionTargetType>& TargetTypeList() const override { return targetTypes_; }
    void SetTargetTypes(std::vector<TargettedActionTargetType> types) override {
        targetTypes_ = std::move(types);
    }

protected:
    bool Has(TargettedActionTargetType type) const;

    std::vector<TargettedActionTargetType> targetTypes_;
};

// A selector that knows its caster and the action owning it.
class TargetSelectorBase : public TargetTypesSelector {
public:
    TargetSelectorBase(ICombatUnit* caster, AbilityActionBase* parentAction)
        : _caster(caster), _parentAciton(parentAction) {}

protected:
    ICombatUnit* _caster;
    AbilityActionBase* _parentAciton;
};

// A new list holding the caster.
class CasterTargetSelector : public TargetSelectorBase {
public:
    using TargetSelectorBase::TargetSelectorBase;
    CombatUnitListPtr GetTargets() override;
};

// The very target list of the owning action's parent action (an action without parent is an error).
class SelectOtherTargetSelector : public TargetSelectorBase {
public:
    using TargetSelectorBase::TargetSelectorBase;
    CombatUnitListPtr GetTargets() override;
};

// A new list with the combatant that set off the owning action's parent event, if that event knows one.
class ActionEventTargetSelector : public TargetSelectorBase {
public:
    using TargetSelectorBase::TargetSelectorBase;
    CombatUnitListPtr GetTargets() override;
};

// Selects by kind, always in the order Caster, Target (the assigner's targets), OurAll, EnemyAll
// (the battle's alive units of the caster's side or the other side); duplicates stay. The same
// list object is refilled by every call.
class AssignTargetSelector : public TargetTypesSelector {
public:
    AssignTargetSelector(ICombatUnit* caster, CombatTargetAssigner* targetAssigner)
        : _caster(caster), _targetAssigner(targetAssigner) {}

    CombatUnitListPtr GetTargets() override;

private:
    void AppendSide(bool casterSide);

    ICombatUnit* _caster;
    CombatTargetAssigner* _targetAssigner;
    CombatUnitListPtr targetList = std::make_shared<CombatUnitList>();
};

// A new list: the caster for Caster, then the collider's occupants for Target.
class ColliderBasedTargetSelector : public TargetTypesSelector {
public:
    ColliderBasedTargetSelector(ICombatUnit* caster, InteractableCollider* targetCollider)
        : _caster(caster), _targetCollider(targetCollider) {}

    CombatUnitListPtr GetTargets() override;

private:
    ICombatUnit* _caster;
    InteractableCollider* _targetCollider;
};

}  // namespace game
