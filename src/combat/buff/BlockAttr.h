#pragma once
#include "config/enums/GameEnums.h"

namespace game {

class AvatarBaseVo;

// The attributes of a block that buffs and passives change, addressed by code, each written
// through the block's own member (announcing where the block announces).
class BlockAttr {
public:
    // Attack, Defense and PostwarHealing.
    static bool IsInt(AttrType code);
    // The chances, rates, durations, defence cut and ignore, mastery, reaction factor, the
    // percentages, and the bonuses and resistances of Physical to Grass.
    static bool IsFloat(AttrType code);

    static int GetInt(const AvatarBaseVo& block, AttrType code);
    static void SetInt(AvatarBaseVo& block, AttrType code, int value);
    // Also reads and writes ShieldFactor.
    static float GetFloat(const AvatarBaseVo& block, AttrType code);
    static void SetFloat(AvatarBaseVo& block, AttrType code, float value);
};

}  // namespace game
