#pragma once
#include <optional>
#include <vector>

#include "battle/level/LevelLineUp.h"

namespace game {

// Authoring of a line-up from pools of monster ids: distinct teams per run, appended to the teams
// and to one of the team sub-lists, and combat groups drawn from that sub-list. Its data has the
// shape of the line-up file; nothing writes that file from here.
class GenerateCombatMonsters : public LevelLineUp {
public:
    std::vector<std::vector<int>> monsterIds;
    int monsterIdsIndex = 0;
    int monsterLvFrom = 1;
    int monsterLvTo = 1;
    int genertateTeamCount = 1;
    int MonsterTeamsIndex = 0;
    std::vector<MonsterSpawnTeam> monsterTeamsGenertated;
    std::optional<std::vector<std::vector<MonsterSpawnTeam>>> monsterSpawnTeamsList;

    // Settings: the line-up's (see LevelLineUp), "monsterIds" (lists of monster ids),
    // "monsterIdsIndex", "monsterLvFrom", "monsterLvTo", "genertateTeamCount" (a count, see
    // LevelLineUp::ReadCount), "MonsterTeamsIndex".
    void Configure(const nlohmann::json& settings) override;
    // Members drawn from the pool monsterIds[monsterIdsIndex] (the last pool past the end), each
    // with a drawn level, on seats 0, 1, ...; no members without a pool.
    MonsterSpawnTeam GenerateMonsterSpawnTeam();
    // The same members (id, level, seat) in both, in any order.
    static bool CheckTeamMemberSame(const MonsterSpawnTeam& a, const MonsterSpawnTeam& b);
    // Fills monsterTeamsGenertated with genertateTeamCount distinct teams, giving up after
    // genertateTeamCount + 10 attempts.
    void GenerateMonsterSpawnTeams();
    void AppendMonsterSpawnTeams();
    // spawnCount new combat groups from the current sub-list; it makes no triggers.
    void GenerateMonsterCombatGroups();
    void SaveCombatMonsterConfigJson() {}

protected:
    const std::vector<MonsterSpawnTeam>* TeamPool() const override;
};

}  // namespace game
