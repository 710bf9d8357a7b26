#pragma once
#include <string>
#include <vector>
#include <vector>

#include "battle/level/LevelLineUp.h"

namespace game {

// A level's triggers and its own monster line-up. At run time it shows the triggers present from
// the start, reveals others when a trigger asks, and answers line-up lookups for a battle asked
// without the line-up file; at authoring time it generates teams, combat groups and the combat
// triggers that start them. The spawner of the current scene is Instance().
class Spawner : public LevelLineUp {
public:
    int spawnIndexFrom = 0;
    int spawnIndexTo = 0;

    // The last spawner created; cleared when that one is destroyed.
    static Spawner* Instance();

    // An earlier spawner's component is destroyed; this one registers and sets up its triggers.
    void Awake() override;
    void OnDestroy() override;
    // Settings: the line-up's (see LevelLineUp), "spawnIndexFrom", "spawnIndexTo" and
    // "actionConfigs", the names of the level's trigger objects, whose records it takes when it
    // starts.
    void Configure(const nlohmann::json& settings) override;
    // Takes the named triggers' records and shows or hides them by how they are present.
    void Start() override;

    void InitTriggers();
    // Shows the trigger of each waypoint in turn; a waypoint without one is skipped with a warning.
    void PresentTriggers(const std::vector<int>& waypointList);

    // A team of 1 on each seat, monster 1 at level 1, with a drawn member count.
    MonsterSpawnTeam GenerateMonsterSpawnTeam();
    void Generate10MonsterSpawnTeams();
    // Replaces the combat triggers of [spawnIndexFrom, spawnIndexTo] by spawnCount new ones on
    // distinct waypoints of that range, ascending, each starting a new combat group. A count
    // larger than the range, or a range that ends before it starts, is refused with a warning.
    void GenerateMonsterCombatGroups();
    void RemoveMonsterCombatGroups();
    void SpawnMonter() {}

private:
    std::vector<std::string> triggerNames_;
};

}  // namespace game
