#pragma once
#include <type_traits>
#include <typeinfo>

#include "combat/ability/ICombatUnit.h"

namespace game {

// The combatant seen through another of its contracts; a combatant without it is a contract
// violation (std::bad_cast). The contracts a combatant names itself (ICombatUnit's As... calls)
// are reached without a cast.
template <typename To, typename From>
To& CastTo(From* unit) {
    To* cast = nullptr;
    if constexpr (std::is_base_of_v<ICombatUnit, From> && std::is_same_v<To, IDamageDealerCombatUnit>)
        cast = unit ? unit->AsDamageDealer() : nullptr;
    else if constexpr (std::is_base_of_v<ICombatUnit, From> && std::is_same_v<To, IHealthOwnerCombatUnit>)
        cast = unit ? unit->AsHealthOwner() : nullptr;
    else if constexpr (std::is_base_of_v<ICombatUnit, From> && std::is_same_v<To, AvatarUnitBase>)
        cast = unit ? unit->AsAvatarUnit() : nullptr;
    else
        cast = dynamic_cast<To*>(unit);
    if (!cast) throw std::bad_cast();
    return *cast;
}

}  // namespace game
