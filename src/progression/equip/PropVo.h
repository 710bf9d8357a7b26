#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/enums/GameEnums.h"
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
    // Not stored: the record as it was read from a save (see EquipVo).
    nlohmann::json storedRecord;
    // The stored fields a later version wrote, written back with the stack (null when none).
    nlohmann::json unknownFields;

    // Why a record read from a save cannot be rebuilt; empty when it can.
    std::string RestoreProblem() const;
};

using PropVoPtr = std::shared_ptr<PropVo>;
using PropList = std::vector<PropVoPtr>;

// A place number that names a place.
bool IsKnownPlace(Original place);

// The stored fields, by their field names.
void to_json(nlohmann::json& json, const PropVo& stack);
void from_json(const nlohmann::json& json, PropVo& stack);

}  // namespace game
