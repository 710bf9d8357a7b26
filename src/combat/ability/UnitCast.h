#pragma once
#include <typeinfo>

namespace game {

// The combatant seen through another of its contracts; a combatant without it is a contract
// violation (std::bad_cast).
template <typename To, typename From>
To& CastTo(From* unit) {
    auto* cast = dynamic_cast<To*>(unit);
    if (!cast) throw std::bad_cast();
    return *cast;
}

}  // namespace game
