/*
 * Supplies the JSON rows that the table tests load. One private map holds a complete row per table
 * name; SampleRow hands out a copy of one, and SampleTableSet wraps a copy of each in an array and
 * adds more equipment rows. The map and the name list are const statics built on first use, so a
 * test can only alter its own copies. A name added to the list must also get a row in the map, or
 * SampleTableSet throws.
 */
#include "config/TableFixtures.h"

#include <stdexcept>

namespace game::test {

using nlohmann::json;

namespace {

// The braces become a JSON object because each inner list is a pair that starts with a string. The
// floats are stored as doubles, which is exact for the values used here, such as 1.5f.
json Vector(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }

// Builds one type/value element. Callers put it inside json::array, so the column is an array even
// when it holds a single pair.
json PairOf(int type, int value) { return {{"type", type}, {"value", value}}; }

// Serves both as the row of tbbuffaffect and as the element nested in the buff_affects of tbbuff,
// so a key added here reaches both tables at once.
json BuffAffectRow() {
    // Lists of plain numbers such as {1} and {0.5} turn into one-element arrays, not objects, as
    // they hold no pairs led by a string.
    return {{"id", 1},           {"type", 0},          {"target", 11},
            {"impact_count", 1}, {"buff_types", {1}},  {"buff_params", {0.5}},
            {"interval", 1.0},   {"impact_fx_id", 2},  {"fx_offset", Vector(0, 1.5f, 0)},
            {"desc", "atk up"}};
}

// Takes the row by value, adds the six resistance columns that the hero level and monster level
// rows share, and returns the result. A resistance already present in the row would be overwritten
// with 0.1.
json Resistances(json row) {
    for (const char* key : {"physical_resistance", "water_resistance", "fire_resistance", "ice_resistance",
                            "thunder_resistance", "grass_resistance"})
        row[key] = 0.1;
    return row;
}

// The map is filled on the first call and lives until the program ends, so the reference stays
// valid. It sorts by name; the load order comes from TableFiles alone.
const std::map<std::string, json>& Samples() {
    // Some numbers tie rows together and have to change together: prop 99 is named by the loot,
    // forge and minefield rows, and monster 1000 by the stage unit. Empty lists are written
    // json::array() because empty braces do not make an array. The doubled backslash in the prop's
    // desc leaves a backslash followed by the letter n in the string, not a line break.
    static const std::map<std::string, json> samples{
        {"item_tbitem",
         {{"id", 1}, {"name", "potion"}, {"desc", "heals"}, {"price", 10}, {"upgrade_to_item_id", 0},
          {"expire_time", 3}, {"batch_useable", true}, {"quality", 2}, {"exchange_stream", {{"id", 1}, {"num", 2}}},
          {"exchange_list", json::array({{{"id", 3}, {"num", 4}}})}, {"exchange_column", {{"id", 5}, {"num", 6}}}}},
        {"tbhero",
         {{"id", 1}, {"name", "hero"}, {"career", 1}, {"elemental_type", 2}, {"skillId", 1}, {"model", "m"},
          {"icon", "i"}, {"grow_factor", 1.0}, {"desc", "d"}}},
        {"tbherolevel",
         Resistances({{"id", 1}, {"lv", 1}, {"lv_factor", 1}, {"hp", 100}, {"shield", 0}, {"shield_factor", 0.0},
                      {"attack", 10}, {"count_per_attack", 1}, {"attack_frequency", 1.0}, {"attack_interval", 1.0},
                      {"defense", 5}, {"dodge", 0.1}, {"counter", 0.1}, {"critical_rate", 0.1},
                      {"critical_damage_rate", 0.5}, {"suck", 0.0}, {"postwar_healing", 0}, {"max_star", 3},
                      {"exp", 0}, {"combat_delay", 0.5}})},
        {"tbmonster",
         {{"id", 1000}, {"level_id", 1}, {"name", "slime"}, {"career", 0}, {"elemental_type", 1}, {"shield_id", 1},
          {"skill_ids", json::array({PairOf(5, 2)})}, {"model", ""}, {"icon", "i"}, {"grow_factor", 1.0},
          {"desc", "d"}}},
        {"tbmonsterlevel",
         Resistances({{"id", 1}, {"lv", 1}, {"lv_factor", 1}, {"hp", 101}, {"shield_valid", 0},
                      {"shield_attach_unit", 1.0}, {"shield", 300}, {"shield_factor", 0.0},
                      {"skill_use_interval", 0.0}, {"attack", 25}, {"count_per_attack", 1},
                      {"attack_frequency", 1.0}, {"attack_interval", 1.0}, {"defense", 5}, {"dodge", 0.0},
                      {"counter", 0.0}, {"critical_rate", 0.0}, {"critical_damage_rate", 0.0}, {"suck", 0.0},
                      {"postwar_healing", 0}, {"max_star", 3}, {"exp", 0}, {"star_debuff_dizzy_duration", 1.0},
                      {"combat_delay", 0.0}})},
        {"tbequip",
         {{"id", 1}, {"name", "helmet"}, {"category", 0}, {"lv", 10}, {"color", 2}, {"type", 0}, {"hp", 100},
          {"attack", 0}, {"attack_frequency", 0.0}, {"defense", 5}, {"dodge", 0.01}, {"counter", 0.02},
          {"critical_rate", 0.03}, {"critical_damage_rate", 0.04}, {"suck", 0.05}, {"elemental_mastery", 6.0},
          {"postwar_healing", 0}, {"star", 1}, {"star_debuff_dizzy_duration", 0.5}, {"hp_percent", 0.07},
          {"attack_percent", 0.08}, {"defense_percent", 0.09}, {"physical_bonus", 0.1}, {"water_bonus", 0.11},
          {"fire_bonus", 0.12}, {"ice_bonus", 0.13}, {"thunder_bonus", 0.14}, {"grass_bonus", 0.15},
          {"wind_bonus", 0.16}, {"cooling_down", 0.17}, {"icon", "helmet_01"}}},
        {"tbbuffaffect", BuffAffectRow()},
        {"tbbuff",
         {{"id", 1}, {"lv", 1}, {"name", "might"}, {"category", 0}, {"type", 0}, {"trigger", 0},
          {"buff_affects", json::array({BuffAffectRow()})}, {"duration", 5.0}, {"count_limit", 0},
          {"desc", "d"}, {"icon", "i"}}},
        {"tbskill",
         {{"id", 1}, {"name", "slash"}, {"lv_max", 5}, {"need_lv", 1}, {"type", 1}, {"color", 0},
          {"attach_type", 2}, {"elemental_type", 2}, {"attach_intensity", 1}, {"spell_animate_index", -1},
          {"spell_fx_id", 0}, {"spell_cost_time", 0.5}, {"projectile_fx_id", 0}, {"projectile_cost_time", 0.0},
          {"projectile_type", 0}, {"projectile_slot_type", 0}, {"projectile_slot_offset", Vector(0, 1, 0)},
          {"impact_fx_id", 0}, {"icon", "i"}, {"desc", "{power_rate}"}}},
        {"tbskilllevel",
         {{"id", 1}, {"lv", 1}, {"power_rate", 1.5}, {"impact_count", 1}, {"cd", 3.0}, {"cost", 25},
          {"buff_ids", {7}}, {"passive_ids", json::array()}, {"desc", "d"}}},
        {"tbstage",
         {{"id", 1}, {"scene", "Stage1"}, {"require_lv", 1}, {"name", "forest"}, {"type", 0}, {"unit_count", 1},
          {"icon", "i"}, {"desc", "d"}}},
        {"tbstageunit",
         {{"id", 1}, {"stage_id", 1}, {"is_boss", 0}, {"name", "gate"}, {"type", 0}, {"path", 0}, {"icon", "i"},
          {"monster_ids", {1000}}, {"combat_id", 1}, {"loot_id", 1}, {"bonus_loot_id", 0}, {"hard_combat_id", 2},
          {"hard_loot_id", 1}, {"hard_bonus_loot_id", 0}, {"exp", 10}}},
        {"tbloot",
         {{"id", 1}, {"name", "pouch"}, {"type", 0}, {"wallet_valid", 1}, {"wallet_types", {0, 1}},
          {"wallet_values", {100}}, {"equip_valid", 0}, {"equip_random_colors", json::array()},
          {"equip_ids", json::array()}, {"prop_valid", 1}, {"props", json::array({PairOf(99, 1)})},
          {"icon", "i"}, {"desc", "d"}}},
        {"tbbonus", {{"id", 1}, {"name", "day 1"}, {"type", 1}, {"lv", 1}, {"loot_id", 1}, {"desc", "d"}}},
        {"tbtask",
         {{"id", 1}, {"name", "level up"}, {"type", 0}, {"count", 1}, {"loot_id", 1}, {"icon", ""}, {"desc", "d"}}},
        {"tbprop",
         {{"id", 99}, {"name", "ticket"}, {"color", 1}, {"type", 0}, {"lv", 1}, {"attr_type", 0},
          {"attr_value", 0}, {"icon", "Sprites/Props/ticket.png"}, {"desc", "a\\nb"}, {"source", "abyss"}}},
        {"tbforge",
         {{"id", 1}, {"name", "f"}, {"color", 2}, {"lv", 1}, {"factor", 1.1}, {"success_rate", 0.9},
          {"need_phase", 0}, {"prop_pairs", json::array({PairOf(99, 2)})}, {"gem_cost", 5}, {"desc", "d"}}},
        {"tbrefine",
         {{"id", 1}, {"name", "r"}, {"color", 2}, {"phase", 1}, {"success_rate", 0.5},
          {"prop_pairs", json::array()}, {"gem_cost", 10}, {"desc", "d"}}},
        {"tbcdkey", {{"id", 1}, {"name", "gift"}, {"code", "hello"}, {"loot_id", 1}, {"desc", "d"}}},
        {"tbminefield",
         {{"id", 1}, {"name", "mine"}, {"color", 0}, {"type", 0}, {"lv", 1}, {"base_yield", 10},
          {"yield_prop_id", 99}, {"upgrade_bless_count", 5}, {"cost_gold", 100}, {"cost_power", 5}, {"icon", "i"}}},
        {"tbpassiveskill",
         {{"id", 1}, {"name", "fury"}, {"type", 2}, {"effect_type", 1}, {"color", 2}, {"lv_max", 5},
          {"generate_factor", 0.5}, {"class_name", "AttackDamageAmplify"}, {"affect_type", 0},
          {"amplify_type", 1}, {"affect_attr_type", 100}, {"duration", 0.0}, {"affect_count_max", 1},
          {"is_time_solo", 0}, {"is_ge", 0}, {"would_upgrade_param", 0}, {"context_reaction_types", json::array()},
          {"context_elemental_types", json::array()}, {"shield_id", 0}, {"shield_elemental_type", 0},
          {"shield_attach_unit", 0.0}, {"icon", "i"}, {"desc", "{value}"}}},
        {"tbpassiveskilllevel", {{"id", 1}, {"lv", 1}, {"affect_attr_value", 0.1}, {"param_value", 0.0}}},
        {"tbabyss",
         {{"id", 1}, {"scene", "Abyss1"}, {"name", "floor 1"}, {"type", 0}, {"unit_count", 3}, {"loot_id", 1},
          {"exp", 10}}},
        {"tbabyssunit", {{"id", 1}, {"count", 1}, {"is_boss", 0}, {"combat_id", 1}}},
        {"tblegendshop", {{"id", 1}, {"name", "blade"}, {"type", 0}, {"sell_id", 1}, {"count", 1}, {"cost", 50}}},
    };
    return samples;
}

}  // namespace

// Holds the same 25 names as the keys of Samples. A vector keeps them in the order written, which
// the maps keyed by name cannot do.
const std::vector<std::string>& TableFiles() {
    static const std::vector<std::string> files{
        "item_tbitem", "tbhero",   "tbherolevel", "tbmonster",   "tbmonsterlevel", "tbequip",
        "tbbuffaffect", "tbbuff",  "tbskill",     "tbskilllevel", "tbstage",       "tbstageunit",
        "tbloot",      "tbbonus",  "tbtask",      "tbprop",      "tbforge",        "tbrefine",
        "tbcdkey",     "tbminefield", "tbpassiveskill", "tbpassiveskilllevel", "tbabyss", "tbabyssunit",
        "tblegendshop",
    };
    return files;
}

// Returns a copy, so a caller may overwrite or erase keys, as the lookup tests do, without
// changing what the next caller gets.
json SampleRow(const std::string& file) {
    auto it = Samples().find(file);
    // A misspelt name stops the test at once with the name in the message, for example "no sample
    // row for tbheroes", instead of passing an empty row on.
    if (it == Samples().end()) throw std::invalid_argument("no sample row for " + file);
    return it->second;
}

// Builds a new set on every call, so tests can edit theirs independently.
std::map<std::string, json> SampleTableSet() {
    std::map<std::string, json> set;
    // A table is an array of rows even when it has only one, hence the json::array around each
    // sample.
    for (const auto& file : TableFiles()) set[file] = json::array({SampleRow(file)});
    // Random drops need a category-0 equipment row of every colour.
    for (int color : {0, 1, 3, 4}) {
        // Colour 2 is missing from the loop because the sample row already has it. The copies keep
        // its category 0 and get the ids 10, 11, 13 and 14, which clash neither with each other
        // nor with the sample's id 1. They are appended, so the sample stays at index 0 and
        // tbequip ends up with five rows.
        json row = SampleRow("tbequip");
        row["id"] = 10 + color;
        row["color"] = color;
        set["tbequip"].push_back(row);
    }
    return set;
}

}  // namespace game::test
