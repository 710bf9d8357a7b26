/*
 * Gives the level one static access point to its track controller, combat requests and spawner.
 * Start and OnDestroy of the controller set and clear the single registration, and the last one
 * registered counts. Calls without a receiver are dropped, and the time query then returns 0.
 */
#include "battle/level/LevelMap.h"

#include "battle/level/DollyTrackController.h"
#include "battle/level/Spawner.h"
#include "battle/ports/CombatRequestPort.h"
#include "framework/core/Port.h"

namespace game {
namespace {
DollyTrackController* registered = nullptr;
}

void LevelMap::Register(DollyTrackController* controller) { registered = controller; }

void LevelMap::Unregister(DollyTrackController* controller) {
    // The comparison keeps a newer controller registered when an older one is destroyed after it.
    if (registered == controller) registered = nullptr;
}

DollyTrackController* LevelMap::dollyTrackController() { return registered; }

float LevelMap::CalcTimeOfArriveWaypointCentre(int waypointIndex) {
    return registered ? registered->CalcTimeOfArriveWaypointCentre(waypointIndex) : 0;
}

// The first argument is ignored; the jump needs only the destination.
void LevelMap::RequestPortal(int, int destIndex) {
    if (registered) registered->Portal2Dest(destIndex);
}

void LevelMap::SetDollyCartActive(bool active) {
    if (registered) registered->SetDollyCartActive(active);
}

void LevelMap::RequestCombat(int combatId) {
    if (auto* port = Port<CombatRequestPort>::Installed()) port->RequestCombat(combatId);
}

void LevelMap::PresentTriggers(const std::vector<int>& waypoints) {
    if (auto* spawner = Spawner::Instance()) spawner->PresentTriggers(waypoints);
}

}  // namespace game
