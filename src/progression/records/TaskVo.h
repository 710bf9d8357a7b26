#pragma once
#include <nlohmann/json.hpp>
#include <optional>

#include "framework/time/DateTime.h"
#include "progression/save/JsonFields.h"

namespace game {

// The saved record of one task: times counted, whether its reward was claimed, and the local
// calendar date (midnight) of the claim, unset before it.
struct TaskVo {
    int Id = 0;
    int Progress = 0;
    bool WasPicked = false;
    std::optional<DateTime> PickRewardDate;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaskVo, Id, Progress, WasPicked, PickRewardDate)

}  // namespace game
