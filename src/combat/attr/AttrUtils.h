#pragma once
#include <string>
#include <string_view>

#include "config/enums/GameEnums.h"

namespace game {

class CombatUnitVo;

// A combatant record's attribute as a display value.
class AttrUtils {
public:
    // HP (current health), Attack, Defense, ElementalMastery (rounded half to even), PowerMax (200);
    // 0 for any other code.
    static int GetAttrValue_Int(AttrType attrType, const CombatUnitVo& record);
    // The sums of the chances, critical bonus, life steal, cooldown cut, bonuses and resistances;
    // any other code is logged and gives 0.
    static float GetAttrValue_Float(AttrType attrType, const CombatUnitVo& record);
    // Integer codes as decimal text, the others as a percentage in the given number format.
    static std::string GetAttrValueStr(AttrType attrType, const CombatUnitVo& record,
                                       std::string_view format = "0", bool percentSymbol = true);

    static bool IsIntAttr(AttrType attrType);
};

}  // namespace game
