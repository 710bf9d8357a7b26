#pragma once
#include <nlohmann/json.hpp>
#include <optional>

#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "framework/time/DateTime.h"
#include "progression/save/JsonFields.h"

namespace game {

// The state of one mine field: its level, the running cycle and its blessings.
struct MineFieldVo {
    int id = 0;
    int type = 0;
    int lv = 0;
    int completeCount = 0;
    RowPtr<MineField> configData;  // not saved: looked up again after a load
    bool isWorking = false;
    bool isLock = false;
    bool isVipStartup = false;
    std::optional<DateTime> startYieldDate;
    int currentYieldSeconds = 0;  // not saved
    int currentBlessCount = 0;
    bool gotBlessCount5Bonus = false;
    bool gotBlessCount10Bonus = false;
    int currentUpgradeBlessCount = 0;
    float blessBonusRate = 0;
    int pickedYield = 0;
};

// Stored without the design row and the mining seconds, which are worked out again after a load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MineFieldVo, id, type, lv, completeCount, isWorking, isLock,
                                                isVipStartup, startYieldDate, currentBlessCount,
                                                gotBlessCount5Bonus, gotBlessCount10Bonus,
                                                currentUpgradeBlessCount, blessBonusRate, pickedYield)

}  // namespace game
