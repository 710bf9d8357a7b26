#pragma once
#include <vector>

#include "config/enums/GameEnums.h"
#include "platform/scene/Component.h"

namespace game {

class ICombatUnit;

// Filters an action's targets.
class EventConditionBase {
public:
    explicit EventConditionBase(ICombatUnit* caster) : Caster(caster) {}
    virtual ~EventConditionBase() = default;

    ICombatUnit* Caster;

    virtual bool IsSatisfied(ICombatUnit* target) = 0;
};

// Holds for a target whose ElementalFlag carries one of the listed elements (a target without the
// flag is an error). DoesInclude is kept but not consulted.
class ElementalCondition : public EventConditionBase {
public:
    ElementalCondition(ICombatUnit* caster, bool doesInclude, std::vector<ElementalType> elementalTypes)
        : EventConditionBase(caster), DoesInclude(doesInclude), ElementalTypes(std::move(elementalTypes)) {}

    bool DoesInclude;
    std::vector<ElementalType> ElementalTypes;

    bool IsSatisfied(ICombatUnit* target) override;
};

// Gates a state decorator; a scene component.
class StateDecoratorConditionBase : public platform::Component {
public:
    explicit StateDecoratorConditionBase(ICombatUnit* parent) : Parent(parent) {}

    ICombatUnit* Parent;

    virtual bool IsSatisfied() = 0;
};

}  // namespace game
