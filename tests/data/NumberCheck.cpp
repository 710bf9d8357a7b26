/*
 * Walks a parsed JSON document and reports numbers whose form does not suit the type they are read
 * as: a fraction under a key that is not listed as a float, or an integer that does not fit in 32
 * signed bits. CheckNumbers starts a recursive descent that carries two things down: the path to
 * the current value, used in messages, and a flag saying whether floats are allowed there.
 * Problems are appended to one shared list, so a bad value does not stop the walk and an empty
 * result means that nothing was found.
 */
#include "data/NumberCheck.h"

#include <cstdint>
#include <limits>
#include <set>

namespace game::test {
namespace {

// Every key that a table reads as a float, a float list or a vector, across all 25 tables.
const std::set<std::string, std::less<>>& FloatKeys() {
    // Matching is by key name alone, whatever the file or nesting depth. Adding a name here
    // therefore permits fractions under that key in any document checked, including one where the
    // same key holds an integer.
    static const std::set<std::string, std::less<>> keys{"grow_factor",
                                                         "shield_factor",
                                                         "attack_frequency",
                                                         "attack_interval",
                                                         "dodge",
                                                         "counter",
                                                         "critical_rate",
                                                         "critical_damage_rate",
                                                         "suck",
                                                         "combat_delay",
                                                         "physical_resistance",
                                                         "water_resistance",
                                                         "fire_resistance",
                                                         "ice_resistance",
                                                         "thunder_resistance",
                                                         "grass_resistance",
                                                         "shield_attach_unit",
                                                         "skill_use_interval",
                                                         "star_debuff_dizzy_duration",
                                                         "elemental_mastery",
                                                         "hp_percent",
                                                         "attack_percent",
                                                         "defense_percent",
                                                         "physical_bonus",
                                                         "water_bonus",
                                                         "fire_bonus",
                                                         "ice_bonus",
                                                         "thunder_bonus",
                                                         "grass_bonus",
                                                         "wind_bonus",
                                                         "cooling_down",
                                                         "buff_params",
                                                         "interval",
                                                         "fx_offset",
                                                         "duration",
                                                         "power_rate",
                                                         "cd",
                                                         "spell_cost_time",
                                                         "projectile_cost_time",
                                                         "projectile_slot_offset",
                                                         "generate_factor",
                                                         "affect_attr_value",
                                                         "param_value",
                                                         "factor",
                                                         "success_rate"};
    return keys;
}

void CheckValue(const std::string& where, const nlohmann::json& value, bool floatAllowed,
                std::vector<std::string>& problems) {
    if (value.is_object()) {
        // Default nlohmann objects iterate in sorted key order, so problems within one object come
        // out by key, not in the order the text was written.
        for (auto it = value.begin(); it != value.end(); ++it) {
            CheckValue(where + "." + it.key(), *it, floatAllowed || FloatKeys().count(it.key()) > 0,
                       problems);
        }
        return;
    }
    if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) {
            CheckValue(where + "[" + std::to_string(i) + "]", value[i], floatAllowed, problems);
        }
        return;
    }
    // Strings, booleans and null end the descent here without a problem, so a number written in
    // quotes is not examined.
    if (!value.is_number()) return;
    // Floats must be dealt with before the range test, where get<std::int64_t>() would cut 0.5
    // down to 0 and let it pass. The JSON spelling decides the type: 3.0 is parsed as a float and
    // is reported under an unlisted key, though its value is whole.
    if (value.is_number_float()) {
        if (!floatAllowed) problems.push_back(where + ": " + value.dump() + " is not an integer");
        return;
    }
    // The parser stores non-negative integers as unsigned and negative ones as signed. Testing the
    // unsigned case in its own type keeps a value above the int64 range from wrapping to a
    // negative. So 2147483647 and -2147483648 fit, while 2147483648 does not. The float flag plays
    // no part, so a large integer under a float key is reported too.
    bool fits = value.is_number_unsigned()
                    ? value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                    : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                          value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) problems.push_back(where + ": " + value.dump() + " is outside 32 bits");
}

}  // namespace

std::vector<std::string> CheckNumbers(std::string_view file, const nlohmann::json& data) {
    std::vector<std::string> problems;
    // The walk starts with floats disallowed, so a fraction is accepted only once a listed key has
    // been passed on the way down.
    CheckValue(std::string(file), data, false, problems);
    return problems;
}

}  // namespace game::test
