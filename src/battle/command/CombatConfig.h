#pragma once

namespace game {

// The processor clock's two adjustments; nothing changes them.
struct CombatConfig {
    static constexpr float clientPlaySpeed = 1;
    static constexpr float clientFrameDelta = 0;
};

}  // namespace game
