/*
 * Declares passive skills and their per-level values as field lists that the row macros expand
 * into classes. The order of a list fixes the member order, the read order, the ToString order and
 * the parameter order of the every-field constructor.
 */
#pragma once
#include <string>
#include <vector>

#include "config/tables/RowMacros.h"

// Passive skill rows.
namespace game {

// No field is optional, so each key must be present, and a list without entries is written as an
// empty array. The shield and context element codes must lie in 0 to 9 even for a skill without a
// shield: -1 fails the row. Reaction types get no such check. IsTimeSolo and IsGe are read as
// integers, not by the strict bool rule.
#define GAME_PASSIVE_SKILL_FIELDS(F)                                      \
    F(int, Id, "id")                                                      \
    F(std::string, Name, "name")                                          \
    F(int, Type, "type")                                                  \
    F(int, EffectType, "effect_type")                                     \
    F(int, Color, "color")                                                \
    F(int, LvMax, "lv_max")                                               \
    F(float, GenerateFactor, "generate_factor")                           \
    F(std::string, ClassName, "class_name")                               \
    F(int, AffectType, "affect_type")                                     \
    F(int, AmplifyType, "amplify_type")                                   \
    F(int, AffectAttrType, "affect_attr_type")                            \
    F(float, Duration, "duration")                                        \
    F(int, AffectCountMax, "affect_count_max")                            \
    F(int, IsTimeSolo, "is_time_solo")                                    \
    F(int, IsGe, "is_ge")                                                 \
    F(int, WouldUpgradeParam, "would_upgrade_param")                      \
    F(std::vector<int>, ContextReactionTypes, "context_reaction_types")   \
    F(std::vector<int>, ContextElementalTypes, "context_elemental_types") \
    F(int, ShieldId, "shield_id")                                         \
    F(int, ShieldElementalType, "shield_elemental_type")                  \
    F(float, ShieldAttachUnit, "shield_attach_unit")                      \
    F(std::string, Icon, "icon")                                          \
    F(std::string, Desc, "desc")

class PassiveSkill final : public RowBase {
    GAME_ROW_DECLARE(PassiveSkill, "PassiveSkill", GAME_PASSIVE_SKILL_FIELDS)
};

// Id and Lv are separate numbers. A SingleKeyTable looks only at Id, so it would refuse a second
// level with the same Id as a duplicate.
#define GAME_PASSIVE_SKILL_LEVEL_FIELDS(F)            \
    F(int, Id, "id")                                  \
    F(int, Lv, "lv")                                  \
    F(float, AffectAttrValue, "affect_attr_value")    \
    F(float, ParamValue, "param_value")

class PassiveSkillLevel final : public RowBase {
    GAME_ROW_DECLARE(PassiveSkillLevel, "PassiveSkillLevel", GAME_PASSIVE_SKILL_LEVEL_FIELDS)
};

}  // namespace game
