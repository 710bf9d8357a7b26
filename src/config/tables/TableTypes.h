/*
 * Stamps out a final class per design table from macros, over SingleKeyTable for one id or
 * TwoKeyTable for an ordered pair of int fields. Each class carries its registry name and file
 * name in a static Info: Tables passes the file name to its loader, builds the table from the
 * returned root, and registers it under the other name. Resolve runs after that, when all tables
 * are registered. A new table also needs an entry in GAME_TABLE_LIST in Tables.h, or Tables
 * neither loads nor registers it.
 */
#pragma once
#include <utility>

#include "config/tables/EquipRows.h"
#include "config/tables/ItemRows.h"
#include "config/tables/PassiveSkillRows.h"
#include "config/tables/RewardRows.h"
#include "config/tables/SingleKeyTable.h"
#include "config/tables/SkillRows.h"
#include "config/tables/StageRows.h"
#include "config/tables/TwoKeyTable.h"
#include "config/tables/UnitRows.h"

// The 25 design tables. Each is built from its file's array (or a JSON array built in code), or
// from ready rows; the default
// constructor gives an empty table.

#define GAME_TABLE_CLASS_(Tb, Base, Row, RegistryName, File, ...)              \
    class Tb final : public Base {                                             \
    public:                                                                    \
        static constexpr ::game::TableInfo Info{RegistryName, File};           \
        Tb() : Base(Info) {}                                                   \
        explicit Tb(const ::game::TableNode& data) : Base(Info, data) {}       \
        explicit Tb(const nlohmann::json& data) : Base(Info, ::game::TableNode(data)) {} \
        explicit Tb(::game::RowList<Row> rows) : Base(Info, std::move(rows)) {} \
        __VA_ARGS__                                                            \
    };

// Extra arguments land unchanged at the end of the class's public section, which lets a table add
// its own declarations; only TbItem does so here.
#define GAME_SINGLE_KEY_TABLE(Tb, Row, RegistryName, File, ...) \
    GAME_TABLE_CLASS_(Tb, ::game::SingleKeyTable<Row>, Row, RegistryName, File, __VA_ARGS__)

// The base is named first: its template arguments hold commas.
#define GAME_TWO_KEY_TABLE(Tb, Row, First, Second, RegistryName, File)     \
    using Tb##Base = ::game::TwoKeyTable<Row, &Row::First, &Row::Second>; \
    GAME_TABLE_CLASS_(Tb, Tb##Base, Row, RegistryName, File)

namespace game::item {

// The semicolon belongs to the argument because the macro adds none after the extra text. Resolve
// gets a registry that already holds all 25 tables, so it can look up any of them whatever the
// load order.
GAME_SINGLE_KEY_TABLE(TbItem, Item, "item.TbItem", "item_tbitem",
                      void Resolve(const TableRegistry& registry) const override;)

}  // namespace game::item

namespace game {

// In the two-key entries the order of the two fields is the order of Get's arguments: Get(2, 5) on
// TbForge finds the row with Color 2 and Lv 5, not Color 5 and Lv 2. Swapping them still compiles,
// as both are int.
GAME_SINGLE_KEY_TABLE(TbHero, Hero, "TbHero", "tbhero")
GAME_TWO_KEY_TABLE(TbHeroLevel, HeroLevel, Id, Lv, "TbHeroLevel", "tbherolevel")
GAME_SINGLE_KEY_TABLE(TbMonster, Monster, "TbMonster", "tbmonster")
GAME_TWO_KEY_TABLE(TbMonsterLevel, MonsterLevel, Id, Lv, "TbMonsterLevel", "tbmonsterlevel")
GAME_SINGLE_KEY_TABLE(TbEquip, Equip, "TbEquip", "tbequip")
GAME_SINGLE_KEY_TABLE(TbBuffAffect, BuffAffect, "TbBuffAffect", "tbbuffaffect")
GAME_TWO_KEY_TABLE(TbBuff, Buff, Id, Lv, "TbBuff", "tbbuff")
GAME_SINGLE_KEY_TABLE(TbSkill, Skill, "TbSkill", "tbskill")
GAME_TWO_KEY_TABLE(TbSkillLevel, SkillLevel, Id, Lv, "TbSkillLevel", "tbskilllevel")
GAME_SINGLE_KEY_TABLE(TbStage, Stage, "TbStage", "tbstage")
GAME_TWO_KEY_TABLE(TbStageUnit, StageUnit, Id, StageId, "TbStageUnit", "tbstageunit")
GAME_SINGLE_KEY_TABLE(TbLoot, Loot, "TbLoot", "tbloot")
GAME_SINGLE_KEY_TABLE(TbBonus, Bonus, "TbBonus", "tbbonus")
GAME_SINGLE_KEY_TABLE(TbTask, Task, "TbTask", "tbtask")
GAME_SINGLE_KEY_TABLE(TbProp, Prop, "TbProp", "tbprop")
GAME_TWO_KEY_TABLE(TbForge, Forge, Color, Lv, "TbForge", "tbforge")
GAME_TWO_KEY_TABLE(TbRefine, Refine, Color, Phase, "TbRefine", "tbrefine")
GAME_SINGLE_KEY_TABLE(TbCdkey, Cdkey, "TbCdkey", "tbcdkey")
GAME_TWO_KEY_TABLE(TbMineField, MineField, Type, Lv, "TbMineField", "tbminefield")
GAME_SINGLE_KEY_TABLE(TbPassiveSkill, PassiveSkill, "TbPassiveSkill", "tbpassiveskill")
GAME_TWO_KEY_TABLE(TbPassiveSkillLevel, PassiveSkillLevel, Id, Lv, "TbPassiveSkillLevel", "tbpassiveskilllevel")
GAME_SINGLE_KEY_TABLE(TbAbyss, Abyss, "TbAbyss", "tbabyss")
GAME_TWO_KEY_TABLE(TbAbyssUnit, AbyssUnit, Id, Count, "TbAbyssUnit", "tbabyssunit")
GAME_SINGLE_KEY_TABLE(TbLegendShop, LegendShop, "TbLegendShop", "tblegendshop")

}  // namespace game
