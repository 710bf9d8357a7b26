#pragma once
#include <string>

#include "config/enums/GameEnums.h"

namespace game {

// The code's name as written in the source ("CriticalRate", "Evaporate"); the number for a value
// outside the enumeration.
std::string AttrTypeName(AttrType value);
std::string ReactionTypeName(ReactionType value);

}  // namespace game
