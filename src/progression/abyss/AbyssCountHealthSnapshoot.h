#pragma once
#include <memory>

namespace game {

class ShieldVo;

// What one hero keeps from a won wave for the next wave of the same floor: its health and its
// shield record with the points and gauge units the shield had left. The points are kept apart
// because the next wave's rebirth refills the very shield record before the carry-over runs.
struct AbyssCountHealthSnapshoot {
    int Id = 0;
    int Health = 0;
    std::shared_ptr<game::ShieldVo> ShieldVo;
    float CurrentShield = 0;
    float CurrentShieldUnits = 0;
};

}  // namespace game
