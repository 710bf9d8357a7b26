/*
 * Lists the columns of hero and monster rows, and of their level rows, as X-macros whose entries
 * give C++ type, member name and JSON key. GAME_ROW_DECLARE takes a list here and GAME_ROW_DEFINE
 * takes the same one in the .cpp, so the two can't drift apart. The level rows share two sublists,
 * which expand in place with the caller's F. TableTypes.h builds single-key tables over Hero and
 * Monster, and keys the level rows by Id and Lv.
 */
#pragma once
#include <string>

#include "config/tables/EquipRows.h"
#include "config/tables/RowMacros.h"

// Hero and monster rows: the base attributes of every combatant.
namespace game {

// Keys must match the file letter for letter: skillId is camel case among snake case names.
#define GAME_HERO_FIELDS(F)                       \
    F(int, Id, "id")                              \
    F(std::string, Name, "name")                  \
    F(int, Career, "career")                      \
    F(int, ElementalType, "elemental_type")       \
    F(int, SkillId, "skillId")                    \
    F(std::string, Model, "model")                \
    F(std::string, Icon, "icon")                  \
    F(float, GrowFactor, "grow_factor")           \
    F(std::string, Desc, "desc")

class Hero final : public RowBase {
    GAME_ROW_DECLARE(Hero, "Hero", GAME_HERO_FIELDS)
};

// The six resistances shared by both level rows (no wind resistance).
#define GAME_RESISTANCE_FIELDS(F)                         \
    F(float, PhysicalResistance, "physical_resistance")   \
    F(float, WaterResistance, "water_resistance")         \
    F(float, FireResistance, "fire_resistance")           \
    F(float, IceResistance, "ice_resistance")             \
    F(float, ThunderResistance, "thunder_resistance")     \
    F(float, GrassResistance, "grass_resistance")

// The run of combat statistics shared by both level rows, from attack to exp.
#define GAME_LEVEL_COMBAT_FIELDS(F)                       \
    F(int, Attack, "attack")                              \
    F(int, CountPerAttack, "count_per_attack")            \
    F(float, AttackFrequency, "attack_frequency")         \
    F(float, AttackInterval, "attack_interval")           \
    F(int, Defense, "defense")                            \
    F(float, Dodge, "dodge")                              \
    F(float, Counter, "counter")                          \
    F(float, CriticalRate, "critical_rate")               \
    F(float, CriticalDamageRate, "critical_damage_rate")  \
    F(float, Suck, "suck")                                \
    F(int, PostwarHealing, "postwar_healing")             \
    F(int, MaxStar, "max_star")                           \
    F(int, Exp, "exp")

// The nested lists receive F itself, so their entries become ordinary members of this row: six
// columns, the thirteen combat statistics, CombatDelay and six resistances make 26.
#define GAME_HERO_LEVEL_FIELDS(F)                         \
    F(int, Id, "id")                                      \
    F(int, Lv, "lv")                                      \
    F(int, LvFactor, "lv_factor")                         \
    F(int, Hp, "hp")                                      \
    F(int, Shield, "shield")                              \
    F(float, ShieldFactor, "shield_factor")               \
    GAME_LEVEL_COMBAT_FIELDS(F)                           \
    F(float, CombatDelay, "combat_delay")                 \
    GAME_RESISTANCE_FIELDS(F)

// Keyed by Id and Lv in TbHeroLevel: rows (7, 1) and (7, 2) coexist, while a second (7, 1) stops
// the load with "TbHeroLevel: duplicate key (7, 1)".
class HeroLevel final : public RowBase {
    GAME_ROW_DECLARE(HeroLevel, "HeroLevel", GAME_HERO_LEVEL_FIELDS)
};

// SkillIds is a list of Pair rows where a hero row has a single int SkillId, so code serving both
// kinds can't read skills the same way. ConsoleBattlePanel takes Name from here or from the hero
// row, depending on the record's IsMonster.
#define GAME_MONSTER_FIELDS(F)                    \
    F(int, Id, "id")                              \
    F(int, LevelId, "level_id")                   \
    F(std::string, Name, "name")                  \
    F(int, Career, "career")                      \
    F(int, ElementalType, "elemental_type")       \
    F(int, ShieldId, "shield_id")                 \
    F(RowList<Pair>, SkillIds, "skill_ids")       \
    F(std::string, Model, "model")                \
    F(std::string, Icon, "icon")                  \
    F(float, GrowFactor, "grow_factor")           \
    F(std::string, Desc, "desc")

class Monster final : public RowBase {
    GAME_ROW_DECLARE(Monster, "Monster", GAME_MONSTER_FIELDS)
};

// Holds the 26 columns of GAME_HERO_LEVEL_FIELDS and four of its own: ShieldValid,
// ShieldAttachUnit, SkillUseInterval and StarDebuffDizzyDuration. A statistic meant for both sides
// belongs in a shared list; one added here exists for monsters only.
#define GAME_MONSTER_LEVEL_FIELDS(F)                                \
    F(int, Id, "id")                                                \
    F(int, Lv, "lv")                                                \
    F(int, LvFactor, "lv_factor")                                   \
    F(int, Hp, "hp")                                                \
    F(int, ShieldValid, "shield_valid")                             \
    F(float, ShieldAttachUnit, "shield_attach_unit")                \
    F(int, Shield, "shield")                                        \
    F(float, ShieldFactor, "shield_factor")                         \
    F(float, SkillUseInterval, "skill_use_interval")                \
    GAME_LEVEL_COMBAT_FIELDS(F)                                     \
    F(float, StarDebuffDizzyDuration, "star_debuff_dizzy_duration") \
    F(float, CombatDelay, "combat_delay")                           \
    GAME_RESISTANCE_FIELDS(F)

class MonsterLevel final : public RowBase {
    GAME_ROW_DECLARE(MonsterLevel, "MonsterLevel", GAME_MONSTER_LEVEL_FIELDS)
};

}  // namespace game
