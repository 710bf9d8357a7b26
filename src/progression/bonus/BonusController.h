#pragma once

#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "framework/core/Injector.h"

namespace game {

// The seven-day sign-in board and the offline reward, both from the bonus table. The controller
// holds nothing: the cycle and the offline bookkeeping live in the player record.
class BonusController : public IInjectable {
public:
    static constexpr int DailyBonusType = 1;
    static constexpr int OfflineBonusType = 2;
    static constexpr int OfflineMinSeconds = 60;

    // The last seven daily rows at or below the level, in table order.
    static RowList<Bonus> GetDailyBonusList(int lv);
    static RowList<Loot> GetLootList(const RowList<Bonus>& bonusList);
    // The daily loots of the current cycle, fixed by the level at its first day (the player's
    // level while the first day is on offer).
    static RowList<Loot> GetDailyBonusLoots();
    void ShowDailyBonusUI();

    // Index 0 to 6 of the day the board offers next.
    static int GetDailyBonusOfferDay();
    // True when nothing was claimed yet or the last claim lies on an earlier local calendar date
    // of the game clock than today.
    static bool CheckDailyBonusPickable();

    // The loot of the first offline row at or below the level, or none.
    static RowPtr<Loot> GetOfflineBonusLoot(int lv);
    // A copy of the loot whose wallet values are scaled by the offline time (12 hours = all).
    static RowPtr<Loot> ScaleOfflineLoot(const Loot& loot, int offlineSeconds);
    // Adds the time since the last logout to the total and opens the offline reward from a minute.
    void ShowOfflineBonusUI();
};

}  // namespace game
