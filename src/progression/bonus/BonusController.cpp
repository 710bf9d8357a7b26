/*
 * Chooses sign-in and offline rewards from the bonus table by player level and hands the loot to
 * the screens. The daily side picks the rows and works out the next day and whether it can be
 * claimed; the offline side scales one loot by the time away. Nothing here grants a reward: apart
 * from the offline total, the player record is only read.
 */
#include "progression/bonus/BonusController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "framework/core/Port.h"
#include "framework/time/NetworkTime.h"
#include "progression/manager/PlayerManager.h"
#include "progression/player/SaturatingAdd.h"
#include "progression/ports/EconomyScreens.h"

namespace game {

namespace {

const Tables& DesignTables() {
    return *ConfigManager::Instance().tables;
}

PlayerVo& Player() {
    return *PlayerManager::Instance().PlayerVo;
}

}  // namespace

// Walks from the table's end and then restores the order. With seven daily rows each for levels 1,
// 10 and 20, level 12 skips the last group and takes the level-10 one.
RowList<Bonus> BonusController::GetDailyBonusList(int lv) {
    RowList<Bonus> taken;
    const auto& rows = DesignTables().TbBonus().DataList();
    for (auto it = rows.rbegin(); it != rows.rend() && taken.size() < Consts::DaysOfWeek; ++it)
        if ((*it)->Type == DailyBonusType && (*it)->Lv <= lv) taken.push_back(*it);
    std::reverse(taken.begin(), taken.end());
    return taken;
}

// Keeps the order, so index 0 is the first day's loot.
RowList<Loot> BonusController::GetLootList(const RowList<Bonus>& bonusList) {
    RowList<Loot> loots;
    for (const auto& bonus : bonusList) loots.push_back(DesignTables().TbLoot().Get(bonus->LootId));
    return loots;
}

// A board that offers the first day of a cycle shows the rows of the level the claim will fix for
// the cycle, so a new player (query level 0) sees the level-1 rows.
RowList<Loot> BonusController::GetDailyBonusLoots() {
    const int lv = GetDailyBonusOfferDay() == 0 ? Player().Lv() : Player().DailyBonusQueryLv;
    return GetLootList(GetDailyBonusList(lv));
}

void BonusController::ShowDailyBonusUI() {
    if (auto* screens = Port<EconomyScreens>::Installed()) screens->ShowDailyBonusUI(GetDailyBonusLoots());
}

int BonusController::GetDailyBonusOfferDay() {
    // A stored day 2 gives 3, and a stored 6 wraps to 0, starting a new cycle.
    return (Player().DailyBonusWhichDay + 1) % Consts::DaysOfWeek;
}

bool BonusController::CheckDailyBonusPickable() {
    const auto& picked = Player().DailyBonusPickDate;
    // Compares dates, not elapsed hours: a claim at 23:59 allows the next one at midnight.
    return !picked || picked->Date() < NetworkTime::Instance().GetCurrentTime().Date();
}

// The first match wins, so rows for higher levels must stand before lower ones to be reached.
RowPtr<Loot> BonusController::GetOfflineBonusLoot(int lv) {
    for (const auto& bonus : DesignTables().TbBonus().DataList())
        if (bonus->Type == OfflineBonusType && bonus->Lv <= lv) return DesignTables().TbLoot().Get(bonus->LootId);
    return nullptr;
}

RowPtr<Loot> BonusController::ScaleOfflineLoot(const Loot& loot, int offlineSeconds) {
    const float scale =
        std::min(static_cast<float>(offlineSeconds) / static_cast<float>(Consts::OfflineOneDayMaxSeconds), 1.0f);
    // Works on a copy because the table row is shared. Six of twelve hours turn 5 into 3, as 2.5
    // is rounded up.
    auto scaled = std::make_shared<Loot>(loot);
    if (scaled->WalletValid >= 1)
        for (int& value : scaled->WalletValues)
            value = static_cast<int>(std::ceil(static_cast<float>(value) * scale));
    return scaled;
}

void BonusController::ShowOfflineBonusUI() {
    PlayerVo& player = Player();
    const int seconds = player.GetCurrentOfflineSeconds();
    if (seconds == 0) return;
    // Added before the minimum is tested, so 40 seconds count towards the total without opening
    // the screen.
    player.OfflineTotalSeconds = SaturatingAdd(player.OfflineTotalSeconds, seconds);
    if (seconds < OfflineMinSeconds) return;
    const auto loot = GetOfflineBonusLoot(player.Lv());
    if (!loot) return;
    if (auto* screens = Port<EconomyScreens>::Installed())
        screens->ShowOfflineBonusUI(ScaleOfflineLoot(*loot, seconds), seconds, player.OfflineTotalSeconds);
}

}  // namespace game
