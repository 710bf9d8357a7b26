#pragma once
#include <memory>
#include <vector>

#include "battle/level/TrackRecords.h"
#include "battle/records/CombatMonsterConfig.h"
#include "platform/scene/Component.h"

namespace game {

// What a level's spawner and its line-up generator share: the level's monster teams, combat
// groups and trigger configs, their first-match lookups, fresh ids, and the records the
// generators start from. Random draws take an inclusive range [a, b] as Range(a, b + 1).
class LevelLineUp : public platform::Component {
public:
    int monsterCountFrom = 1;
    int monsterCountTo = 4;
    std::vector<MonsterSpawnTeam> monsterSpawnTeams;
    std::vector<MonsterCombatGroup> monsterCombatGroups;
    int teamCountFrom = 0;
    int teamCountTo = 0;
    int spawnCount = 0;
    std::vector<std::shared_ptr<TriggerActionConfig>> actionConfigs;
    int teamIdCounter = 0;
    int combatIdCounter = 0;

    // Settings: the line-up, "monsterSpawnTeams" and "monsterCombatGroups" in the shape of the
    // line-up file, and the draw ranges "monsterCountFrom"/"monsterCountTo",
    // "teamCountFrom"/"teamCountTo" and "spawnCount" (from 0; above 1000 they are cut to 1000).
    void Configure(const nlohmann::json& settings) override;

    // The first match in list order, or none.
    std::shared_ptr<TriggerActionConfig> GetActionConfig(int waypointIndex) const;
    const MonsterSpawnTeam* GetMonsterSpawnTeam(int teamId) const;
    const MonsterCombatGroup* GetMonsterCombatGroup(int combatId) const;

    bool CheckExistTeamId(int teamId) const { return GetMonsterSpawnTeam(teamId) != nullptr; }
    bool CheckExistCombatId(int combatId) const { return GetMonsterCombatGroup(combatId) != nullptr; }
    // Counts the counter up past every id in use and hands it out.
    int GenerateNewTeamId();
    int GenerateNewCombatId();
    // A member count drawn from [monsterCountFrom, monsterCountTo] (the start when the end lies before it).
    int GenerateSeatCount() const;
    MonsterSpawnTeam GenerateEmptyMonsterSpawnTeam() { return {GenerateNewTeamId(), {}}; }
    MonsterCombatGroup GenerateEmptyMonsterCombatGroup() { return {GenerateNewCombatId(), 0, {}}; }
    // A new group whose team count is drawn from [teamCountFrom, teamCountTo], each team drawn
    // uniformly (repeats allowed) from the generator's team pool; no teams from an empty pool.
    MonsterCombatGroup GenerateMonsterCombatGroup();
    // A combat trigger revealed later, its object built with the scene's template.
    std::shared_ptr<TriggerActionConfig> GenerateCombatTriggerActionConfig(int waypointIndex, int combatId) const;

protected:
    // The teams that new combat groups draw from.
    virtual const std::vector<MonsterSpawnTeam>* TeamPool() const { return &monsterSpawnTeams; }
    static int DrawInclusive(int from, int to);
    // A count of the settings from 0; one above 1000 is cut to 1000 (logged), so no count from the
    // data overflows arithmetic or runs a loop for long.
    static int ReadCount(const nlohmann::json& settings, const char* key, int fallback);
};

}  // namespace game
