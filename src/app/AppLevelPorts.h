#pragma once
#include <memory>

#include "battle/ports/CombatRequestPort.h"
#include "battle/ports/HomeHallPort.h"

namespace game {

class MapController;

// What the level scenes ask of the application: the battle a track trigger requests (through the
// map controller, taking no power) and the home hall screen the battleground opens.
class AppLevelPorts : public CombatRequestPort, public HomeHallPort {
public:
    explicit AppLevelPorts(std::weak_ptr<MapController> map) : map_(std::move(map)) {}
    void RequestCombat(int combatId) override;
    void ShowMainUI() override;

private:
    std::weak_ptr<MapController> map_;
};

}  // namespace game
