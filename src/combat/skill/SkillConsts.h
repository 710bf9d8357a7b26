#pragma once

namespace game {

// Skill kinds. Every cast runs the type-0 sequence, whatever the row's type says.
class SkillConsts {
public:
    static constexpr int Type0 = 1;
};

}  // namespace game
