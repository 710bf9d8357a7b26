#pragma once
#include <memory>
#include <optional>
#include <string>

#include "config/tables/RowMacros.h"
#include "config/tables/TableBase.h"

// The sample item table's rows (group "item"): loaded first, read by no feature.
namespace game::item {

enum class EQuality : int { WHITE = 1, BLUE = 2, PURPLE = 3, RED = 4 };

// Member name, or the number for a value that is no member.
std::string EnumText(EQuality value);

#define GAME_ITEM_EXCHANGE_FIELDS(F) \
    F(int, Id, "id")                 \
    F(int, Num, "num")

class ItemExchange final : public RowBase {
    GAME_ROW_DECLARE(ItemExchange, "item.ItemExchange", GAME_ITEM_EXCHANGE_FIELDS)
};

#define GAME_ITEM_FIELDS(F)                                   \
    F(int, Id, "id")                                          \
    F(std::string, Name, "name")                              \
    F(std::string, Desc, "desc")                              \
    F(int, Price, "price")                                    \
    F(int, UpgradeToItemId, "upgrade_to_item_id")             \
    F(std::optional<int>, ExpireTime, "expire_time")          \
    F(bool, BatchUseable, "batch_useable")                    \
    F(EQuality, Quality, "quality")                           \
    F(RowPtr<ItemExchange>, ExchangeStream, "exchange_stream") \
    F(RowList<ItemExchange>, ExchangeList, "exchange_list")   \
    F(RowPtr<ItemExchange>, ExchangeColumn, "exchange_column")

class Item final : public RowBase {
    GAME_ROW_DECLARE(Item, "item.Item", GAME_ITEM_FIELDS)

    // The row UpgradeToItemId names, once the tables are resolved; empty when there is none.
    std::shared_ptr<const Item> UpgradeToItemId_Ref() const { return upgradeToItemIdRef_.lock(); }

    // Links UpgradeToItemId_Ref through the table registered as "item.TbItem".
    void Resolve(const TableRegistry& registry) const;

private:
    // Weak, so an item that upgrades to itself does not keep itself alive.
    mutable std::weak_ptr<const Item> upgradeToItemIdRef_;
};

}  // namespace game::item
