/*
 * Describes stage and abyss rows as X-macro field lists, in which an entry holds the C++ type, the
 * member name and the JSON key. One list feeds both GAME_ROW_DECLARE here and GAME_ROW_DEFINE in
 * the .cpp, so a column is added or renamed in a single place. TableTypes.h builds tables over
 * these classes and names some members as keys, so renaming such a member must be carried over
 * there.
 */
#pragma once
#include <string>
#include <vector>

#include "config/tables/RowMacros.h"

// Stage and abyss rows.
namespace game {

#define GAME_STAGE_FIELDS(F)              \
    F(int, Id, "id")                      \
    F(std::string, Scene, "scene")        \
    F(int, RequireLv, "require_lv")       \
    F(std::string, Name, "name")          \
    F(int, Type, "type")                  \
    F(int, UnitCount, "unit_count")       \
    F(std::string, Icon, "icon")          \
    F(std::string, Desc, "desc")

class Stage final : public RowBase {
    GAME_ROW_DECLARE(Stage, "Stage", GAME_STAGE_FIELDS)
};

// TbStageUnit is keyed by the pair (Id, StageId), so an Id may return under another StageId; both
// stay int because TwoKeyTable takes pointers to int members.
#define GAME_STAGE_UNIT_FIELDS(F)                       \
    F(int, Id, "id")                                    \
    F(int, StageId, "stage_id")                         \
    F(int, IsBoss, "is_boss")                           \
    F(std::string, Name, "name")                        \
    F(int, Type, "type")                                \
    F(int, Path, "path")                                \
    F(std::string, Icon, "icon")                        \
    F(std::vector<int>, MonsterIds, "monster_ids")      \
    F(int, CombatId, "combat_id")                       \
    F(int, LootId, "loot_id")                           \
    F(int, BonusLootId, "bonus_loot_id")                \
    F(int, HardCombatId, "hard_combat_id")              \
    F(int, HardLootId, "hard_loot_id")                  \
    F(int, HardBonusLootId, "hard_bonus_loot_id")       \
    F(int, Exp, "exp")

class StageUnit final : public RowBase {
    GAME_ROW_DECLARE(StageUnit, "StageUnit", GAME_STAGE_UNIT_FIELDS)
};

#define GAME_ABYSS_FIELDS(F)             \
    F(int, Id, "id")                     \
    F(std::string, Scene, "scene")       \
    F(std::string, Name, "name")         \
    F(int, Type, "type")                 \
    F(int, UnitCount, "unit_count")      \
    F(int, LootId, "loot_id")            \
    F(int, Exp, "exp")

class Abyss final : public RowBase {
    GAME_ROW_DECLARE(Abyss, "Abyss", GAME_ABYSS_FIELDS)
};

// Id and Count form the key of TbAbyssUnit: (3, 1) and (3, 2) can coexist, a second (3, 1) fails
// the load.
#define GAME_ABYSS_UNIT_FIELDS(F)    \
    F(int, Id, "id")                 \
    F(int, Count, "count")           \
    F(int, IsBoss, "is_boss")        \
    F(int, CombatId, "combat_id")

class AbyssUnit final : public RowBase {
    GAME_ROW_DECLARE(AbyssUnit, "AbyssUnit", GAME_ABYSS_UNIT_FIELDS)
};

}  // namespace game
