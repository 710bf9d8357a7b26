#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "config/GameEnums.h"
#include "config/tables/EquipRows.h"
#include "config/tables/RowBase.h"

namespace game {

// One prop stack: a prop row, its slot, its count and where it lies.
class PropVo {
public:
    int id = 0;
    int order = 0;
    int count = 0;
    Original original = Original::None;
    RowPtr<Prop> configData;
};

using PropVoPtr = std::shared_ptr<PropVo>;
using PropList = std::vector<PropVoPtr>;

// A stored place; throws std::invalid_argument for a number that names no place.
Original OriginalFromJson(const nlohmann::json& value);

// The stored fields, by their field names.
void to_json(nlohmann::json& json, const PropVo& stack);
void from_json(const nlohmann::json& json, PropVo& stack);

}  // namespace game
