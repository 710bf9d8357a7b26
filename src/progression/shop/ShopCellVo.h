#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "config/enums/GameEnums.h"
#include "config/tables/EquipRows.h"
#include "config/tables/RowBase.h"
#include "framework/time/DateTime.h"

namespace game {

// One chest cell of the shop: the offered equipment row, the kind of chest and its price; a free
// chest also carries its cool-down. Only the three free chests are saved.
struct ShopCellVo {
    int id = 0;
    RowPtr<Equip> equipData;  // not saved: looked up again by id after a load
    ChestType chestType = ChestType::Gold;
    int cost = 0;
    // Seconds until a free chest can be opened, as last worked out; 0 when it can be opened.
    int timer = 0;
    // When the free chest was refilled, device local time, "yyyy-MM-dd HH:mm:ss".
    std::string birthDate;
    // The game-clock time at which a free chest can be opened; the timer is worked out from it.
    std::optional<DateTime> readyDate;
};

void to_json(nlohmann::json& json, const ShopCellVo& cell);
// A stored cell without a ready date gets none; the controller dates it from its timer.
void from_json(const nlohmann::json& json, ShopCellVo& cell);

}  // namespace game
