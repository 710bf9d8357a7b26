#pragma once
#include "combat/passive/PassiveBase.h"

namespace game {

// Adds one stack of its attribute change for every hit of the caster that did damage.
class AttackWhenDamagedAmplify : public PassiveBase {};

}  // namespace game
