#pragma once

namespace game {

// Codes of the buff engine: effect types, target codes (1x the hero side, 2x the monster side,
// whichever side casts), the countdown step and the superconductivity debuff.
class BuffConsts {
public:
    static constexpr int Buff = 0;
    static constexpr int Debuff = 1;
    static constexpr int Hot = 2;
    static constexpr int Dot = 3;

    static constexpr int OurAll = 10;
    static constexpr int OurSelf = 11;
    static constexpr int OurOther = 12;
    static constexpr int EnemyAll = 20;
    static constexpr int EnemySelf = 21;
    static constexpr int EnemyOther = 22;

    static constexpr float BuffUpdateInterval = 0.1f;
    static constexpr int SuperConductivityDebuffId = 50;
};

}  // namespace game
