#pragma once
#include "combat/unit/Unit.h"

namespace game {

// The unit of a left-side (hero) combatant.
class HeroUnit : public Unit {
public:
    void CastDamageAbility() override { InitDealDamageAbility(); }
};

}  // namespace game
