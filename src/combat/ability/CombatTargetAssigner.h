#pragma once
#include <vector>

#include "combat/CombatEvent.h"

namespace game {

class ICombatUnit;

// A combatant's current targets, kept up to date by the battle.
class CombatTargetAssigner {
public:
    std::vector<ICombatUnit*> Targets;
    CombatEvent<ICombatUnit*> OnHitTrigger;
};

}  // namespace game
