#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "battle/records/CombatGroup.h"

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
    // an integer throws std::runtime_error naming `source` and the place.
    static CombatMonsterConfig Parse(std::string_view text, std::string_view source = "CombatMonsterConfig.json");

    const MonsterSpawnTeam* GetMonsterSpawnTeam(int teamId) const;
    const MonsterCombatGroup* GetMonsterCombatGroup(int combatId) const;
    // The waves of a battle with fresh records; throws std::runtime_error naming the combat or team
    // that is not in the file, or a combat without teams.
    std::vector<CombatGroup> ConfigMonsterGroups(int combatId) const;
};

// The waves of a battle in any line-up with the two first-match lookups (the file's, a level's):
// one group per team of the combat, in order, one member per monster of the team. Throws
// std::runtime_error naming the combat or team that is missing, or a combat without teams.
template <typename LineUp>
std::vector<CombatGroup> MonsterWaves(const LineUp& lineUp, int combatId) {
    const MonsterCombatGroup* combat = lineUp.GetMonsterCombatGroup(combatId);
    if (!combat) throw std::runtime_error("combat " + std::to_string(combatId) + " is not in the line-up");
    if (combat->teamIds.empty()) throw std::runtime_error("combat " + std::to_string(combatId) + " lists no team");
    std::vector<CombatGroup> waves;
    for (int teamId : combat->teamIds) {
        const MonsterSpawnTeam* team = lineUp.GetMonsterSpawnTeam(teamId);
        if (!team)
            throw std::runtime_error("team " + std::to_string(teamId) + " of combat " + std::to_string(combatId) +
                                     " is not in the line-up");
        CombatGroup& wave = waves.emplace_back();
        for (const auto& monster : team->monsters) wave.AddMember(monster.id, monster.lv, monster.seat, false);
    }
    return waves;
}

}  // namespace game
