#pragma once

namespace game {

// The processor clock's two adjustments; nothing changes them.
struct CombatConfig {
    static inline float clientPlaySpeed = 1;
    static inline float clientFrameDelta = 0;
};

}  // namespace game
