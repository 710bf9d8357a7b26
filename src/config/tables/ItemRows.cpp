/*
 * Builds item rows from table objects and links each one to the item it upgrades to. Linking is a
 * second pass: Resolve looks rows up by id, so the item table must be filled and registered first.
 */
#include "config/tables/ItemRows.h"

#include "config/tables/TableTypes.h"

namespace game::item {

std::string EnumText(EQuality value) {
    switch (value) {
        case EQuality::WHITE: return "WHITE";
        case EQuality::BLUE: return "BLUE";
        case EQuality::PURPLE: return "PURPLE";
        case EQuality::RED: return "RED";
    }
    // Decode casts any integer to the enumeration, so a quality of 7 gets here and prints "7".
    return std::to_string(static_cast<int>(value));
}

GAME_ROW_DEFINE(ItemExchange, GAME_ITEM_EXCHANGE_FIELDS)
GAME_ROW_DEFINE(Item, GAME_ITEM_FIELDS)

void Item::Resolve(const TableRegistry& registry) const {
    auto it = registry.find(std::string(TbItem::Info.name));
    // An unregistered table, a table of another type and an unknown id all end in an empty link,
    // not an error.
    const auto* items = it == registry.end() ? nullptr : dynamic_cast<const TbItem*>(it->second);
    upgradeToItemIdRef_ = items ? items->GetOrDefault(UpgradeToItemId) : nullptr;
}

void TbItem::Resolve(const TableRegistry& registry) const {
    for (const auto& row : DataList()) row->Resolve(registry);
}

}  // namespace game::item
