#pragma once
#include <functional>
#include <vector>

namespace game {

class DollyTrackController;

// Starts the battle a track trigger asks for; the map controller's combat request behind
// Port<CombatRequestPort>.
class CombatRequestPort {
public:
    virtual ~CombatRequestPort() = default;
    virtual void RequestCombat(int combatId) = 0;
};

// The track side of the map: the level's registered track controller (the last one started) and
// the requests triggers make of it, the scene's spawner reveal and the combat request.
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

    // Reveals the triggers at those waypoints; the scene's spawner installs it.
    static inline std::function<void(const std::vector<int>&)> presentTriggers;
    static void PresentTriggers(const std::vector<int>& waypoints) {
        if (presentTriggers) presentTriggers(waypoints);
    }
};

}  // namespace game
