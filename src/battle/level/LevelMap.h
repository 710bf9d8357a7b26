#pragma once
#include <vector>

namespace game {

class DollyTrackController;

// The track side of the map: the level's registered track controller (the last one started) and
// the requests triggers make of it, the scene's spawner reveal and the combat request (the map
// controller's, behind Port<CombatRequestPort>).
class LevelMap {
public:
    static void Register(DollyTrackController* controller);
    static void Unregister(DollyTrackController* controller);
    static DollyTrackController* dollyTrackController();

    // 0 without a track.
    static float CalcTimeOfArriveWaypointCentre(int waypointIndex);
    // The start is named by the portal and not used: the cart jumps to the destination.
    static void RequestPortal(int startIndex, int destIndex);
    static void SetDollyCartActive(bool active);
    static void RequestCombat(int combatId);

    // Reveals the triggers at those waypoints through the scene's spawner, when there is one.
    static void PresentTriggers(const std::vector<int>& waypoints);
};

}  // namespace game
