/*
 * Declares skills, skill levels and buffs, whose field lists drive reading, construction and
 * printing alike. A skill level points to buffs and passives by id, while a buff carries its
 * effects as nested rows that are built and shared along with it. A field type must not contain a
 * bare comma, such as a two-argument template, because the preprocessor would split it into extra
 * macro arguments.
 */
#pragma once
#include <string>
#include <vector>

#include "config/tables/RowMacros.h"
#include "platform/core/Vector.h"

// Active skill and buff rows.
namespace game {

// ElementalType stays an int on purpose of the range check: CheckElementCodes tests int and
// vector<int> fields, and an enumeration would fall to the empty template overload and load any
// number. ProjectileSlotOffset must be an object with x, y and z, even when the offset is zero.
#define GAME_SKILL_FIELDS(F)                                          \
    F(int, Id, "id")                                                  \
    F(std::string, Name, "name")                                      \
    F(int, LvMax, "lv_max")                                           \
    F(int, NeedLv, "need_lv")                                         \
    F(int, Type, "type")                                              \
    F(int, Color, "color")                                            \
    F(int, AttachType, "attach_type")                                 \
    F(int, ElementalType, "elemental_type")                           \
    F(int, AttachIntensity, "attach_intensity")                       \
    F(int, SpellAnimateIndex, "spell_animate_index")                  \
    F(int, SpellFxId, "spell_fx_id")                                  \
    F(float, SpellCostTime, "spell_cost_time")                        \
    F(int, ProjectileFxId, "projectile_fx_id")                        \
    F(float, ProjectileCostTime, "projectile_cost_time")              \
    F(int, ProjectileType, "projectile_type")                         \
    F(int, ProjectileSlotType, "projectile_slot_type")                \
    F(platform::Vector3, ProjectileSlotOffset, "projectile_slot_offset") \
    F(int, ImpactFxId, "impact_fx_id")                                \
    F(std::string, Icon, "icon")                                      \
    F(std::string, Desc, "desc")

// The every-field constructor copies its arguments in without the element check, so code that
// builds a Skill directly must pass a valid code itself.
class Skill final : public RowBase {
    GAME_ROW_DECLARE(Skill, "Skill", GAME_SKILL_FIELDS)
};

// BuffIds and PassiveIds must be arrays, possibly empty; the ids in them are not looked up on
// reading.
#define GAME_SKILL_LEVEL_FIELDS(F)                   \
    F(int, Id, "id")                                 \
    F(int, Lv, "lv")                                 \
    F(float, PowerRate, "power_rate")                \
    F(int, ImpactCount, "impact_count")              \
    F(float, Cd, "cd")                               \
    F(int, Cost, "cost")                             \
    F(std::vector<int>, BuffIds, "buff_ids")         \
    F(std::vector<int>, PassiveIds, "passive_ids")   \
    F(std::string, Desc, "desc")

class SkillLevel final : public RowBase {
    GAME_ROW_DECLARE(SkillLevel, "SkillLevel", GAME_SKILL_LEVEL_FIELDS)
};

// BuffTypes holds ints and BuffParams floats. Reading does not compare their lengths, so code that
// pairs them by index must check both sizes.
#define GAME_BUFF_AFFECT_FIELDS(F)                    \
    F(int, Id, "id")                                  \
    F(int, Type, "type")                              \
    F(int, Target, "target")                          \
    F(int, ImpactCount, "impact_count")               \
    F(std::vector<int>, BuffTypes, "buff_types")      \
    F(std::vector<float>, BuffParams, "buff_params")  \
    F(float, Interval, "interval")                    \
    F(int, ImpactFxId, "impact_fx_id")                \
    F(platform::Vector3, FxOffset, "fx_offset")       \
    F(std::string, Desc, "desc")

class BuffAffect final : public RowBase {
    GAME_ROW_DECLARE(BuffAffect, "BuffAffect", GAME_BUFF_AFFECT_FIELDS)
};

// BuffAffects is an array of whole BuffAffect objects, which is why that class is declared first.
// A bad interval in the second one is reported under "buff_affects", "[1]" and "interval", the
// names being added from the inside out. Printing nests in the same way, with each effect's own
// ToString inside the brackets.
#define GAME_BUFF_FIELDS(F)                               \
    F(int, Id, "id")                                      \
    F(int, Lv, "lv")                                      \
    F(std::string, Name, "name")                          \
    F(int, Category, "category")                          \
    F(int, Type, "type")                                  \
    F(int, Trigger, "trigger")                            \
    F(RowList<BuffAffect>, BuffAffects, "buff_affects")   \
    F(float, Duration, "duration")                        \
    F(int, CountLimit, "count_limit")                     \
    F(std::string, Desc, "desc")                          \
    F(std::string, Icon, "icon")

// "Buff" hashes to ((66*31+117)*31+102)*31+102 = 2081907, fixed at compile time.
class Buff final : public RowBase {
    GAME_ROW_DECLARE(Buff, "Buff", GAME_BUFF_FIELDS)
};

}  // namespace game
