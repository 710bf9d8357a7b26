#pragma once
#include "battle/ports/CombatRequestPort.h"
#include "battle/ports/HomeHallPort.h"

namespace game {

// What the level scenes ask of the application: the battle a track trigger requests (through the
// map controller, taking no power) and the home hall screen the battleground opens.
class AppLevelPorts : public CombatRequestPort, public HomeHallPort {
public:
    void RequestCombat(int combatId) override;
    void ShowMainUI() override;
};

}  // namespace game
