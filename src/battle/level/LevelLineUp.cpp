/*
 * Holds a level's teams, groups and trigger configs, and supplies the lookups, fresh ids and
 * random draws that generators build on. Configure replaces the teams and groups and reads the
 * draw ranges. GenerateMonsterCombatGroup then takes a new id, asks the virtual TeamPool for its
 * source and draws team ids from it, so a subclass changes the source without changing the draw.
 */
#include "battle/level/LevelLineUp.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {
namespace {
// The most members, teams or groups one draw or one spawn makes: a count from the data beyond it
// is cut to it, so no arithmetic on a count can overflow and no loop runs without end.
constexpr int kMostDrawn = 1000;

// Returns a pointer into the list, or null without a match. The pointer holds only until the list
// is changed, for example by an append that reallocates it.
template <typename List, typename Id>
auto FirstWith(const List& list, Id id) -> decltype(&*list.begin()) {
    auto it = std::find_if(list.begin(), list.end(), id);
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

void LevelLineUp::Configure(const nlohmann::json& settings) {
    // The settings go back to text because the line-up parser takes text. Both lists are replaced
    // by its result, not added to.
    CombatMonsterConfig lineUp = CombatMonsterConfig::Parse(settings.dump(), "level line-up settings");
    monsterSpawnTeams = std::move(lineUp.monsterSpawnTeams);
    monsterCombatGroups = std::move(lineUp.monsterCombatGroups);
    for (auto [key, field] : {std::pair{"monsterCountFrom", &monsterCountFrom}, {"monsterCountTo", &monsterCountTo},
                              {"teamCountFrom", &teamCountFrom}, {"teamCountTo", &teamCountTo},
                              {"spawnCount", &spawnCount}})
        *field = ReadCount(settings, key, *field);
}

int LevelLineUp::ReadCount(const nlohmann::json& settings, const char* key, int fallback) {
    const int count = platform::JsonInput::Integer(settings, key, fallback, 0, INT32_MAX);
    if (count <= kMostDrawn) return count;
    GAME_LOG_WARNING(std::string("LevelLineUp: ") + key + " " + std::to_string(count) + " is cut to " +
                     std::to_string(kMostDrawn));
    return kMostDrawn;
}

std::shared_ptr<TriggerActionConfig> LevelLineUp::GetActionConfig(int waypointIndex) const {
    // Null entries in the list are passed over.
    auto* found = FirstWith(actionConfigs, [&](const auto& c) { return c && c->waypointIndex == waypointIndex; });
    return found ? *found : nullptr;
}

const MonsterSpawnTeam* LevelLineUp::GetMonsterSpawnTeam(int teamId) const {
    return FirstWith(monsterSpawnTeams, [&](const MonsterSpawnTeam& t) { return t.teamId == teamId; });
}

const MonsterCombatGroup* LevelLineUp::GetMonsterCombatGroup(int combatId) const {
    return FirstWith(monsterCombatGroups, [&](const MonsterCombatGroup& g) { return g.combatId == combatId; });
}

// Steps the counter at least once, then on past ids in use: from 0 with teams 1 and 2 present it
// returns 3. The counter is not lowered here, so removing a team does not bring its id back.
int LevelLineUp::GenerateNewTeamId() {
    do ++teamIdCounter;
    while (CheckExistTeamId(teamIdCounter));
    return teamIdCounter;
}

int LevelLineUp::GenerateNewCombatId() {
    do ++combatIdCounter;
    while (CheckExistCombatId(combatIdCounter));
    return combatIdCounter;
}

// A range whose end lies before its start draws its start. An end at the largest int is drawn
// shifted by one, so the exclusive end never overflows.
int LevelLineUp::DrawInclusive(int from, int to) {
    if (to < from) return from;
    // The usual case: 1 to 4 becomes Range(1, 5), which can return 4.
    if (to < INT32_MAX) return platform::Random::Range(from, to + 1);
    // The start cannot be shifted below the smallest int, so this one range is drawn without its
    // largest value.
    if (from == INT32_MIN) return platform::Random::Range(from, to);
    // From 5 to the largest int, this draws from 4 up to one below the largest and adds 1.
    return platform::Random::Range(from - 1, to) + 1;
}

int LevelLineUp::GenerateSeatCount() const { return DrawInclusive(monsterCountFrom, monsterCountTo); }

MonsterCombatGroup LevelLineUp::GenerateMonsterCombatGroup() {
    // The id is taken before the pool is looked at, so a group without teams also uses one up.
    MonsterCombatGroup group = GenerateEmptyMonsterCombatGroup();
    const std::vector<MonsterSpawnTeam>* pool = TeamPool();
    if (!pool || pool->empty()) return group;
    const int count = DrawInclusive(teamCountFrom, teamCountTo);
    const int size = static_cast<int>(pool->size());
    for (int i = 0; i < count; ++i) group.teamIds.push_back((*pool)[platform::Random::Range(0, size)].teamId);
    return group;
}

// The config is only returned: GetActionConfig does not find it until the caller puts it into
// actionConfigs.
std::shared_ptr<TriggerActionConfig> LevelLineUp::GenerateCombatTriggerActionConfig(int waypointIndex,
                                                                                    int combatId) const {
    auto config = std::make_shared<TriggerActionConfig>();
    config->waypointIndex = waypointIndex;
    config->combatId = combatId;
    config->presentType = PresentType::BeTriggered;
    config->triggerType = TriggerType::Combat;
    config->GenerateTrigger(true);
    return config;
}

}  // namespace game
