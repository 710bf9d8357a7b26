#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/ability/ICombatUnit.h"

namespace game {

class AbilityBase;
class AbilityCreateThinkerAction;
class AbilityDamageAction;
class AbilityThinkerModifier;

// The damage-over-time shape of the combat units: a create action starts a thinker, and
// every think of the thinker hits the thinker's targets with a damage action (record: physical,
// -10, yellow). The ability holds the thinker and the think event; the caller gives the thinker and
// the create action their selectors and binds the create action to the event that starts it.
class ThinkerChain {
public:
    struct Recipe {
        std::string damageName;
        std::vector<TargettedActionTargetType> damageKinds;
        std::string thinkerName;
        float duration = 0;
        float thinkInterval = 0;
    };

    static ThinkerChain Build(AbilityBase& ability, ICombatUnit* caster, const Recipe& recipe);

    std::shared_ptr<AbilityDamageAction> damage;
    std::shared_ptr<AbilityThinkerModifier> thinker;
    std::shared_ptr<AbilityCreateThinkerAction> create;
};

}  // namespace game
