#pragma once
#include <memory>
#include <vector>

#include "combat/CombatEvent.h"

namespace game {

class ICombatUnit;
class AbilityEventBase;
class AbilityModifierBase;

// An ability of a combatant: casting it raises OnCastStarted, to which its events are bound.
class AbilityBase {
public:
    explicit AbilityBase(ICombatUnit* caster) : Caster(caster) {}

    ICombatUnit* Caster;
    std::vector<std::shared_ptr<AbilityEventBase>> Events;
    std::vector<std::shared_ptr<AbilityModifierBase>> Modifiers;
    CombatEvent<> OnCastStarted;
    CombatEvent<> OnAbilityExecuted;

    void Cast() { FireOnCastStarted(); }
    void FireOnCastStarted() { OnCastStarted.Invoke(); }
    void FireOnAbilityExecuted() { OnAbilityExecuted.Invoke(); }
};

}  // namespace game
