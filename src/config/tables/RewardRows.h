/*
 * Declares the reward-side rows, which are filled field by field from a table object and then
 * shared as const. Rows refer to each other by plain integer ids: reading LootId or SellId looks
 * nothing up, so a wrong id still loads. Fields are read in list order, and the first bad one
 * throws and stops the row.
 */
#pragma once
#include <string>
#include <vector>

#include "config/tables/EquipRows.h"
#include "config/tables/RowMacros.h"

// Loot, bonus, task, mine-field, legend-shop and gift-code rows.
namespace game {

// The wallet types and values are two separate lists whose lengths are not compared on reading:
// two types with three values still load. Props instead holds nested Pair objects, so an error in
// the third one is reported under "props", then "[2]", then the failing key. The Valid fields are
// integers, and the lists after them must be present whatever they say.
#define GAME_LOOT_FIELDS(F)                                        \
    F(int, Id, "id")                                               \
    F(std::string, Name, "name")                                   \
    F(int, Type, "type")                                           \
    F(int, WalletValid, "wallet_valid")                            \
    F(std::vector<int>, WalletTypes, "wallet_types")               \
    F(std::vector<int>, WalletValues, "wallet_values")             \
    F(int, EquipValid, "equip_valid")                              \
    F(std::vector<int>, EquipRandomColors, "equip_random_colors")  \
    F(std::vector<int>, EquipIds, "equip_ids")                     \
    F(int, PropValid, "prop_valid")                                \
    F(RowList<Pair>, Props, "props")                               \
    F(std::string, Icon, "icon")                                   \
    F(std::string, Desc, "desc")

// The type id is hashed from the quoted name, so changing that string changes the id. "Loot" gives
// ((76*31+111)*31+111)*31+116 = 2374344.
class Loot final : public RowBase {
    GAME_ROW_DECLARE(Loot, "Loot", GAME_LOOT_FIELDS)
};

// In the every-field constructor each entry expands with a leading comma, and GAME_ROW_DROP_FIRST
// removes the empty argument this leaves in front.
#define GAME_BONUS_FIELDS(F)          \
    F(int, Id, "id")                  \
    F(std::string, Name, "name")      \
    F(int, Type, "type")              \
    F(int, Lv, "lv")                  \
    F(int, LootId, "loot_id")         \
    F(std::string, Desc, "desc")

class Bonus final : public RowBase {
    GAME_ROW_DECLARE(Bonus, "Bonus", GAME_BONUS_FIELDS)
};

// Type, Count and LootId are neighbouring ints, so reordering them would still compile at
// constructor calls but swap their values.
#define GAME_TASK_FIELDS(F)           \
    F(int, Id, "id")                  \
    F(std::string, Name, "name")      \
    F(int, Type, "type")              \
    F(int, Count, "count")            \
    F(int, LootId, "loot_id")         \
    F(std::string, Icon, "icon")      \
    F(std::string, Desc, "desc")

class Task final : public RowBase {
    GAME_ROW_DECLARE(Task, "Task", GAME_TASK_FIELDS)
};

// Color comes before Type and Lv here; code that passes every field must keep that order.
#define GAME_MINE_FIELD_FIELDS(F)                     \
    F(int, Id, "id")                                  \
    F(std::string, Name, "name")                      \
    F(int, Color, "color")                            \
    F(int, Type, "type")                              \
    F(int, Lv, "lv")                                  \
    F(int, BaseYield, "base_yield")                   \
    F(int, YieldPropId, "yield_prop_id")              \
    F(int, UpgradeBlessCount, "upgrade_bless_count")  \
    F(int, CostGold, "cost_gold")                     \
    F(int, CostPower, "cost_power")                   \
    F(std::string, Icon, "icon")

class MineField final : public RowBase {
    GAME_ROW_DECLARE(MineField, "MineField", GAME_MINE_FIELD_FIELDS)
};

// A row prints as "{ Id:3,Name:Box,Type:1,SellId:20,Count:1,Cost:50,}": each entry ends with a
// comma, including the last.
#define GAME_LEGEND_SHOP_FIELDS(F)    \
    F(int, Id, "id")                  \
    F(std::string, Name, "name")      \
    F(int, Type, "type")              \
    F(int, SellId, "sell_id")         \
    F(int, Count, "count")            \
    F(int, Cost, "cost")

class LegendShop final : public RowBase {
    GAME_ROW_DECLARE(LegendShop, "LegendShop", GAME_LEGEND_SHOP_FIELDS)
};

// Code is a string field, so a code written as a bare number in the table is refused.
#define GAME_CDKEY_FIELDS(F)          \
    F(int, Id, "id")                  \
    F(std::string, Name, "name")      \
    F(std::string, Code, "code")      \
    F(int, LootId, "loot_id")         \
    F(std::string, Desc, "desc")

class Cdkey final : public RowBase {
    GAME_ROW_DECLARE(Cdkey, "Cdkey", GAME_CDKEY_FIELDS)
};

}  // namespace game
