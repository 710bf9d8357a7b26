#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/stage/CombatGroup.h"

namespace game {

// One monster of a team: its monster id, level and seat on the monster side.
struct MonsterSpawnItem {
    int id = 0;
    int lv = 0;
    int seat = 0;
};

// A monster team, named by combats.
struct MonsterSpawnTeam {
    int teamId = 0;
    std::vector<MonsterSpawnItem> monsters;
};

// One battle: its teams in fighting order, one wave each.
struct MonsterCombatGroup {
    int combatId = 0;
    int hasBoss = 0;
    std::vector<int> teamIds;
};

// The monster line-up file: every team and every battle. Lookups take the first match in file
// order.
struct CombatMonsterConfig {
    std::vector<MonsterSpawnTeam> monsterSpawnTeams;
    std::vector<MonsterCombatGroup> monsterCombatGroups;

    // Keys name the fields; a missing key leaves its default, a wrong type or a number that is not
    // an integer throws std::runtime_error naming the place.
    static CombatMonsterConfig Parse(std::string_view text);

    const MonsterSpawnTeam* GetMonsterSpawnTeam(int teamId) const;
    const MonsterCombatGroup* GetMonsterCombatGroup(int combatId) const;
    // The waves of a battle with fresh records; throws std::runtime_error naming the combat or team
    // that is not in the file, or a combat without teams.
    std::vector<CombatGroup> ConfigMonsterGroups(int combatId) const;
};

}  // namespace game
