/*
 * Matches a target by searching the element list for its flag's value, so an empty list matches
 * nobody and duplicate flags throw inside GetFlag.
 */
#include "combat/ability/Conditions.h"

#include <algorithm>
#include <stdexcept>

#include "combat/ability/CombatUnitFlags.h"

namespace game {

bool ElementalCondition::IsSatisfied(ICombatUnit* target) {
    auto* flag = GetFlag<ElementalFlag>(*target);
    if (!flag) throw std::logic_error("ElementalCondition: target has no ElementalFlag");
    return std::find(ElementalTypes.begin(), ElementalTypes.end(), flag->ElementalType) !=
           ElementalTypes.end();
}

}  // namespace game
