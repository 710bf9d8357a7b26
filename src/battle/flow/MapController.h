#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/records/CombatGroup.h"
#include "battle/records/CombatMonsterConfig.h"
#include "config/enums/GameEnums.h"
#include "platform/async/Task.h"

namespace game {

namespace battle {
class CombatController;
}
class DollyTrackController;

// A cell of the battleground grid.
struct GridCell {
    int x = -1;
    int y = -1;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The bridge between scenes and battles: switches scenes behind the loading overlay, turns a
// combat id into the hero group and the monster waves for the orchestrator, brings the player back
// to the main scene and repeats the last request. One per run.
class MapController {
public:
    static constexpr const char* MainScene = "MainScene";

    explicit MapController(std::shared_ptr<battle::CombatController> combatController);

    CombatGroup heroGroup;
    int currentCombatId = 0;

    platform::Task<void> Go2Scene(std::string scene, CombatMode combatMode, std::function<void()> callback);
    void ReturnMainScene(std::function<void()> callback = nullptr);
    // Starts a battle in the current scene; `powerCost` is what the caller took for it.
    platform::Task<void> RequestCombat(int combatId, int powerCost = 0);
    void RequestCombat(int combatId, CombatGroup heroGroup0, std::vector<CombatGroup> monsterGroups, int powerCost);
    void RestartRequestCombat();
    CombatGroup& ConfigHeroGroup();
    // The waves of a battle from the parsed line-up or, when none is given, from the line-up of
    // the scene's spawner; throws std::runtime_error when the battle is not found.
    static std::vector<CombatGroup> ConfigMonsterGroups(int combatId, const CombatMonsterConfig* config);
    // The home screen at once, and the level track resumed after 2 s of real time.
    void ResponseCombat();

    // The cell spiral over a rows x cols board from the outside in; none once no ring is left.
    std::optional<GridCell> GetNextResEmptyCell(int rows, int cols);
    GridCell currentResCell{};
    int outerCount = 0;
    // Places a resource decal on the scene's battleground at the next spiral cell; nothing once the
    // spiral has reached the board's MaxOuterCount ring or run out of cells.
    void DispatchCard();

    // The level track of the current scene: the one registered with the level map, which the
    // track joins itself when it starts; none once it has gone.
    void SetDollyTrackController(DollyTrackController* dollyTrackController0);
    DollyTrackController* dollyTrackController() const;
    void Startup();
    // Glides the cart to the waypoint over `duration` seconds and stops it there.
    void Smooth2Pause(int destWaypointIndex, float duration);

    // The battleground cells under the track's waypoints, appended for the given track, which is
    // stored; nothing is appended without a battleground.
    std::vector<GridCell> waypointCells;
    void InitWaypointCells(DollyTrackController* dollyTrackController0);
    bool IsWaypointCell(GridCell checkCell) const;
    bool IsWaypointCell(int x, int z) const;

    platform::Task<void> LoadCombatResources();
    void Init() {}
    void Switch2CombatScene() {}

private:
    std::shared_ptr<battle::CombatController> combat_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    ~MapController() { *alive_ = false; }
};

}  // namespace game
