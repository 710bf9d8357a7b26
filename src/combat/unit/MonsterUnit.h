#pragma once
#include "combat/unit/Unit.h"

namespace game {

// The unit of a right-side (monster) combatant; it keeps the base's empty ability hooks.
class MonsterUnit : public Unit {};

}  // namespace game
