/*
 * Writes a shop cell to JSON and reads it back field by field; the equipment row stays out, so a
 * loaded cell must have it looked up by id.
 */
#include "progression/shop/ShopCellVo.h"

#include "progression/save/JsonFields.h"

namespace game {

void to_json(nlohmann::json& json, const ShopCellVo& cell) {
    json = {{"id", cell.id},     {"chestType", static_cast<int>(cell.chestType)},
            {"cost", cell.cost}, {"timer", cell.timer},
            {"birthDate", cell.birthDate}};
    to_json(json["readyDate"], cell.readyDate);
}

void from_json(const nlohmann::json& json, ShopCellVo& cell) {
    ReadStored(json, "id", cell.id);
    int chestType = static_cast<int>(cell.chestType);
    ReadStored(json, "chestType", chestType);
    // The cast checks no range; ShopController::Load sets its cells to Free afterwards.
    cell.chestType = static_cast<ChestType>(chestType);
    ReadStored(json, "cost", cell.cost);
    ReadStored(json, "timer", cell.timer);
    ReadStored(json, "birthDate", cell.birthDate);
    ReadStored(json, "readyDate", cell.readyDate);
}

}  // namespace game
