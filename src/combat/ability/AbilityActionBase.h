#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/ability/ICombatUnit.h"

namespace game {

class AbilityEventBase;
class EventConditionBase;

// One effect of an ability: a run asks the selector for targets, drops those that fail a
// condition and applies the effect to the rest.
class AbilityActionBase : public std::enable_shared_from_this<AbilityActionBase> {
public:
    AbilityActionBase(std::string name, ICombatUnit* caster) : ActionName(std::move(name)), Caster(caster) {}
    virtual ~AbilityActionBase() = default;

    std::string ActionName;
    std::unique_ptr<IAbilityTargetSelector> TargetSelector;
    // The list the selector returned for the latest run, trimmed by the conditions.
    CombatUnitListPtr TargetUnits = std::make_shared<CombatUnitList>();
    ICombatUnit* Caster;
    AbilityActionBase* ParentAction = nullptr;
    AbilityEventBase* ParentEvent = nullptr;
    CombatEvent<AbilityActionBase*> OnActionStarted;
    CombatEvent<AbilityActionBase*> OnActionEnded;
    std::vector<std::shared_ptr<EventConditionBase>> Conditions;

    virtual void Invoke() = 0;

    // One run with the given parents (either may be none).
    void CheckAndInvoke(AbilityActionBase* parentAction, AbilityEventBase* parentEvent);
    void SetTargetUnits() { TargetUnits = TargetSelector->GetTargets(); }
    void FireOnActionStarted() { OnActionStarted.Invoke(this); }
    void FireOnActionEnded() { OnActionEnded.Invoke(this); }

private:
    bool Satisfies(ICombatUnit* target) const;
};

}  // namespace game
