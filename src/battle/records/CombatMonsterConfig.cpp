/*
 * Turns the JSON line-up text into teams and combats and answers lookups on them. Parse works
 * downwards through one reader per record type, and ReadList handles the lists at each level. A
 * field failure climbs back through the same calls, gaining an index and a key at each list, until
 * Parse turns it into a runtime_error. ConfigMonsterGroups then joins combats to teams by id when
 * it is called, so a dangling team id passes Parse.
 */
#include "battle/records/CombatMonsterConfig.h"

#include <stdexcept>

#include "platform/core/JsonInput.h"

namespace game {
namespace {

using platform::JsonFieldError;
using platform::JsonInput;
using Json = nlohmann::json;

// The empty list is static because a reference to it is returned for a missing key. A key that is
// present but null is no array and throws.
const Json& List(const Json& object, const char* key) {
    static const Json empty = Json::array();
    auto found = object.find(key);
    if (found == object.end()) return empty;
    if (!found->is_array()) throw JsonFieldError("expected a list").Within(key);
    return *found;
}

void RequireObject(const Json& node) {
    if (!node.is_object()) throw JsonFieldError("expected an object");
}

// Reads every entry of a list with `read`, naming the entry's index in a failure.
template <typename T, typename Read>
std::vector<T> ReadList(const Json& object, const char* key, Read read) {
    std::vector<T> out;
    const Json& list = List(object, key);
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            out.push_back(read(list[i]));
        } catch (JsonFieldError& e) {
            // The index is added before the key because the path grows from the inside out. A bad
            // third monster of the first team collects [2], monsters, [0], monsterSpawnTeams in
            // that order.
            throw e.Within("[" + std::to_string(i) + "]").Within(key);
        }
    }
    return out;
}

MonsterSpawnItem ReadMonster(const Json& node) {
    RequireObject(node);
    return {JsonInput::Integer(node, "id", 0), JsonInput::Integer(node, "lv", 0), JsonInput::Integer(node, "seat", 0)};
}

MonsterSpawnTeam ReadTeam(const Json& node) {
    RequireObject(node);
    return {JsonInput::Integer(node, "teamId", 0), ReadList<MonsterSpawnItem>(node, "monsters", ReadMonster)};
}

MonsterCombatGroup ReadCombat(const Json& node) {
    RequireObject(node);
    return {JsonInput::Integer(node, "combatId", 0), JsonInput::Integer(node, "hasBoss", 0),
            ReadList<int>(node, "teamIds", [](const Json& id) { return JsonInput::ToInteger<int>(id); })};
}

}  // namespace

CombatMonsterConfig CombatMonsterConfig::Parse(std::string_view text, std::string_view source) {
    const Json root = JsonInput::Parse(text);
    try {
        // Without this check a root that is an array would find neither key and pass as an empty
        // line-up.
        RequireObject(root);
        return {ReadList<MonsterSpawnTeam>(root, "monsterSpawnTeams", ReadTeam),
                ReadList<MonsterCombatGroup>(root, "monsterCombatGroups", ReadCombat)};
    } catch (const JsonFieldError& e) {
        throw std::runtime_error(std::string(source) + e.Located());
    }
}

// The pointer leads into the vector, so changing monsterSpawnTeams can leave it dangling.
const MonsterSpawnTeam* CombatMonsterConfig::GetMonsterSpawnTeam(int teamId) const {
    for (const auto& team : monsterSpawnTeams)
        if (team.teamId == teamId) return &team;
    return nullptr;
}

const MonsterCombatGroup* CombatMonsterConfig::GetMonsterCombatGroup(int combatId) const {
    for (const auto& combat : monsterCombatGroups)
        if (combat.combatId == combatId) return &combat;
    return nullptr;
}

std::vector<CombatGroup> CombatMonsterConfig::ConfigMonsterGroups(int combatId) const {
    return MonsterWaves(*this, combatId);
}

}  // namespace game
