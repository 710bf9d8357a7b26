/*
 * Computes a mine field's yield on demand from its mined seconds, design row, blessings and the
 * player's stage; only Pick changes the record.
 */
#include "progression/records/MineFieldVo.h"

#include <algorithm>
#include <cmath>

#include "config/Consts.h"
#include "framework/core/Port.h"
#include "progression/records/PlayerStage.h"

namespace game {

float MineFieldVo::yieldNormalizeTime() const {
    return std::min(static_cast<float>(currentYieldSeconds) / static_cast<float>(yieldFullTimeSeconds()), 1.0f);
}

float MineFieldVo::stageBonusRate() const {
    const auto* player = Port<PlayerStage>::Installed();
    return static_cast<float>(player ? player->Stage() : 0) * Consts::YieldBonusRatePerStage;
}

int MineFieldVo::totalYield() const {
    const float base = configData ? static_cast<float>(configData->BaseYield) : 0.0f;
    // With a stage bonus of 0.6, a blessing rate of 0.1 and a base of 100 this gives 170.
    return static_cast<int>(std::nearbyint((stageBonusRate() + 1.0f + blessBonusRate) * base));
}

int MineFieldVo::currentYield() const {
    return static_cast<int>(std::nearbyint(static_cast<float>(totalYield()) * yieldNormalizeTime()));
}

int MineFieldVo::pickableYield() const {
    return std::max(currentYield() - pickedYield, 0);
}

void MineFieldVo::Pick() {
    // Keeping the larger value means a later, smaller yield never lowers what was already picked.
    pickedYield = std::max(currentYield(), pickedYield);
}

}  // namespace game
