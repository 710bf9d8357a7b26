#pragma once
#include <memory>

#include "config/tables/SkillRows.h"
#include "framework/core/TimerHandle.h"

namespace game {

class AvatarBaseVo;

// The live record of one buff effect applied to one unit.
class BuffDynamic {
public:
    RowPtr<game::Buff> buff;
    RowPtr<game::BuffAffect> buffAffect;
    // Seconds left; starts at the buff's duration.
    float remainingTime = 0;
    // Stacks held by this record.
    int buffCount = 0;
    // The record's countdown timer; 0 while it has none.
    TimerHandle buffTimer;
    // The attribute block the effect changes; the undo goes to this block even when the unit has
    // been given another record since.
    std::shared_ptr<AvatarBaseVo> block;
};

using BuffDynamicPtr = std::shared_ptr<BuffDynamic>;

}  // namespace game
