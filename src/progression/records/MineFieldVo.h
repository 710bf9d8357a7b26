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

    // A cycle lasts 4 hours with the triple blessing, else 12.
    int yieldFullTimeSeconds() const { return isVipStartup ? 14400 : 43200; }
    int yieldFullTimeHour() const { return isVipStartup ? 4 : 12; }
    // The share of the cycle mined, at most 1.
    float yieldNormalizeTime() const;
    // 0.2 per stage the player has passed.
    float stageBonusRate() const;
    // The whole cycle's yield and the part mined so far, rounded half to even.
    int totalYield() const;
    int currentYield() const;
    int pickableYield() const;
    // Marks the yield mined so far as picked.
    void Pick();
};

// Stored without the design row and the mining seconds, which are worked out again after a load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MineFieldVo, id, type, lv, completeCount, isWorking, isLock,
                                                isVipStartup, startYieldDate, currentBlessCount,
                                                gotBlessCount5Bonus, gotBlessCount10Bonus,
                                                currentUpgradeBlessCount, blessBonusRate, pickedYield)

}  // namespace game
