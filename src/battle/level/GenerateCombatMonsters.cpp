/*
 * Builds random monster teams and combat groups for a level in three steps that must run in order.
 * GenerateMonsterSpawnTeams fills a working list with distinct teams, AppendMonsterSpawnTeams
 * copies those not yet known into the line-up and into the sub-list at MonsterTeamsIndex, and
 * GenerateMonsterCombatGroups draws groups from that sub-list. Team and combat ids come from the
 * counters of LevelLineUp.
 */
#include "battle/level/GenerateCombatMonsters.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {

void GenerateCombatMonsters::Configure(const nlohmann::json& settings) {
    using platform::JsonInput;
    LevelLineUp::Configure(settings);
    // Without the key the present pools stay. With it they are replaced, and a bad entry throws
    // after the old pools are gone.
    if (auto found = settings.find("monsterIds"); found != settings.end()) try {
            if (!found->is_array()) throw platform::JsonFieldError("expected a list of lists of ids");
            monsterIds.clear();
            for (const auto& pool : *found) {
                if (!pool.is_array()) throw platform::JsonFieldError("expected a list of lists of ids");
                auto& ids = monsterIds.emplace_back();
                for (const auto& id : pool) ids.push_back(JsonInput::ToInteger<int>(id));
            }
        } catch (platform::JsonFieldError& e) {
            throw e.Within("monsterIds");
        }
    for (auto [key, field] : {std::pair{"monsterIdsIndex", &monsterIdsIndex}, {"monsterLvFrom", &monsterLvFrom},
                              {"monsterLvTo", &monsterLvTo}, {"MonsterTeamsIndex", &MonsterTeamsIndex}})
        *field = JsonInput::Integer(settings, key, *field, 0, INT32_MAX);
    // ReadCount limits the count to 1000, so adding 10 for the attempt limit cannot overflow.
    genertateTeamCount = ReadCount(settings, "genertateTeamCount", genertateTeamCount);
}
namespace {

bool SameAsAny(const MonsterSpawnTeam& team, const std::vector<MonsterSpawnTeam>& teams) {
    return std::any_of(teams.begin(), teams.end(),
                       [&](const MonsterSpawnTeam& other) { return GenerateCombatMonsters::CheckTeamMemberSame(team, other); });
}

}  // namespace

MonsterSpawnTeam GenerateCombatMonsters::GenerateMonsterSpawnTeam() {
    // Takes a new team id at once, so an id is used up even when the team stays empty or is later
    // rejected as a duplicate.
    MonsterSpawnTeam team = GenerateEmptyMonsterSpawnTeam();
    if (monsterIds.empty()) {
        platform::LogWarning("GenerateMonsterSpawnTeam: no monster id pool");
        return team;
    }
    // With 3 pools an index of 7 is clamped to 2, the last pool. The list is known not to be empty
    // here, which the clamp needs for a valid upper bound.
    const auto& pool = monsterIds[static_cast<size_t>(std::clamp(monsterIdsIndex, 0, static_cast<int>(monsterIds.size()) - 1))];
    if (pool.empty()) return team;
    const int count = GenerateSeatCount();
    for (int seat = 0; seat < count; ++seat) {
        // The end of Range is exclusive, so the pool size itself is never an index. The same id
        // may be drawn for several seats.
        int id = pool[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(pool.size())))];
        team.monsters.push_back({id, DrawInclusive(monsterLvFrom, monsterLvTo), seat});
    }
    return team;
}

bool GenerateCombatMonsters::CheckTeamMemberSame(const MonsterSpawnTeam& a, const MonsterSpawnTeam& b) {
    // With equal sizes, finding each member of a in b is enough as long as the seats within a team
    // differ, which holds for generated teams. The team id is not compared, since two equal draws
    // carry different ids.
    if (a.monsters.size() != b.monsters.size()) return false;
    for (const MonsterSpawnItem& m : a.monsters) {
        bool found = std::any_of(b.monsters.begin(), b.monsters.end(), [&](const MonsterSpawnItem& n) {
            return n.id == m.id && n.lv == m.lv && n.seat == m.seat;
        });
        if (!found) return false;
        GAME_LOG("CheckTeamMemberSame CheckTeamMemberSame teamSame");
    }
    return true;
}

void GenerateCombatMonsters::GenerateMonsterSpawnTeams() {
    // A count of 0 returns before the clear, so the teams of the last run remain.
    if (genertateTeamCount <= 0) return;
    monsterTeamsGenertated.clear();
    for (int attempts = 0; static_cast<int>(monsterTeamsGenertated.size()) < genertateTeamCount;) {
        MonsterSpawnTeam team = GenerateMonsterSpawnTeam();
        if (!SameAsAny(team, monsterTeamsGenertated)) monsterTeamsGenertated.push_back(std::move(team));
        // Ends the loop when the pool and ranges allow too few different teams. With one id, one
        // level and one seat only one team exists, so a count of 3 stops after 13 attempts with a
        // single team.
        if (++attempts >= genertateTeamCount + 10) {
            platform::Log("参数有问题");
            return;
        }
    }
}

void GenerateCombatMonsters::AppendMonsterSpawnTeams() {
    // New teams are gathered first and added afterwards, so each is compared only with teams known
    // before this call. The working list is kept, and a second call finds them all present and
    // adds nothing.
    std::vector<MonsterSpawnTeam> fresh;
    for (const MonsterSpawnTeam& team : monsterTeamsGenertated) {
        if (SameAsAny(team, monsterSpawnTeams))
            platform::Log("AppendMonsterSpawnTeams CheckTeamMemberSame teamSame");
        else
            fresh.push_back(team);
    }
    if (fresh.empty()) return;
    monsterSpawnTeams.insert(monsterSpawnTeams.end(), fresh.begin(), fresh.end());
    auto& lists = monsterSpawnTeamsList ? *monsterSpawnTeamsList : monsterSpawnTeamsList.emplace();
    // An index outside the list opens a new sub-list at the end and moves there: with 2 sub-lists,
    // index 5 becomes 2.
    if (MonsterTeamsIndex < 0 || MonsterTeamsIndex >= static_cast<int>(lists.size())) {
        MonsterTeamsIndex = static_cast<int>(lists.size());
        lists.emplace_back();
    }
    auto& list = lists[static_cast<size_t>(MonsterTeamsIndex)];
    GAME_LOG("MonsterTeamsIndex: " + std::to_string(MonsterTeamsIndex) + " monsterSpawnTeamsList.count: " +
             std::to_string(lists.size()) + " list: " + std::to_string(fresh.size()));
    list.insert(list.end(), fresh.begin(), fresh.end());
}

const std::vector<MonsterSpawnTeam>* GenerateCombatMonsters::TeamPool() const {
    // Null tells the group generator that there is nothing to draw from. The bounds check matters
    // because the index comes from the settings and may point past the sub-lists.
    if (!monsterSpawnTeamsList || MonsterTeamsIndex < 0 ||
        MonsterTeamsIndex >= static_cast<int>(monsterSpawnTeamsList->size()))
        return nullptr;
    return &(*monsterSpawnTeamsList)[static_cast<size_t>(MonsterTeamsIndex)];
}

void GenerateCombatMonsters::GenerateMonsterCombatGroups() {
    const auto* pool = TeamPool();
    // Checked before the loop, so a missing pool uses up no combat ids and adds no empty groups.
    if (monsterSpawnTeams.empty() || !pool || pool->empty()) {
        GAME_LOG_WARNING("monsterSpawnTeams或monstersTeams数量为0。请先生成怪物小队 MonsterTeamsIndex: " +
                         std::to_string(MonsterTeamsIndex));
        return;
    }
    for (int i = 0; i < spawnCount; ++i) monsterCombatGroups.push_back(GenerateMonsterCombatGroup());
}

}  // namespace game
