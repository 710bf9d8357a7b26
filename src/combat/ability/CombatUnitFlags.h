#pragma once
#include <stdexcept>

#include "combat/CombatEnums.h"
#include "combat/ability/ICombatUnit.h"
#include "config/enums/GameEnums.h"
#include "platform/scene/Component.h"

namespace game {

// A label on a combatant's scene object; the unit collects every flag of its object.
class CombatUnitFlagBase : public platform::Component {};

class ElementalFlag : public CombatUnitFlagBase {
public:
    game::ElementalType ElementalType = game::ElementalType::Physical;
};

class UnitTypeFlag : public CombatUnitFlagBase {
public:
    game::UnitType UnitType = game::UnitType::Hero;
};

// The one flag of class T among the combatant's flags, or nullptr; two of one class are an error.
template <typename T>
T* GetFlag(const ICombatUnit& unit) {
    T* found = nullptr;
    for (CombatUnitFlagBase* flag : unit.Flags()) {
        auto* typed = dynamic_cast<T*>(flag);
        if (!typed) continue;
        if (found) throw std::logic_error("GetFlag: more than one flag of one class");
        found = typed;
    }
    return found;
}

}  // namespace game
