#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "progression/save/JsonFields.h"

namespace game {

// The saved progress of one stage unit in one mode.
struct StageUnitVo {
    int Id = 0;
    int Star = 0;
    bool LootPicked = false;
    bool HasBonus = false;
    bool BonusLootPicked = false;
};

// The saved progress of one stage: the units won in normal and in hard mode, in the order in
// which they were first won.
struct StageVo {
    int Id = 0;
    std::vector<std::shared_ptr<StageUnitVo>> StageUnitVos;
    std::vector<std::shared_ptr<StageUnitVo>> HardStageUnitVos;
};

// Stored with all their fields; a field missing from the file keeps its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StageUnitVo, Id, Star, LootPicked, HasBonus, BonusLootPicked)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StageVo, Id, StageUnitVos, HardStageUnitVos)
void from_json(const nlohmann::json& j, StageVo& stage);

}  // namespace game
