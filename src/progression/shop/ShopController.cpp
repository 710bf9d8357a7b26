/*
 * Sells chests for gold, for gems or for waiting. Paid chests are rolled one at a time and not
 * kept here, while the three waiting chests sit in one list that is loaded from the save, shown,
 * and refilled in place. A waiting chest's ready date decides when it opens and its timer is only
 * worked out from that, so the timer has to be brought up to date before it is shown, saved or
 * tested. Load fills both the list and the colour rates, which are zero until then.
 */
#include "progression/shop/ShopController.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "framework/core/Port.h"
#include "framework/time/NetworkTime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "progression/Controllers.h"
#include "progression/manager/EquipController.h"
#include "progression/equip/EquipUtils.h"
#include "progression/manager/PlayerManager.h"
#include "progression/manager/StoreCommit.h"
#include "progression/ports/EconomyScreens.h"
#include "progression/ports/Notices.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"

namespace game {

namespace {

using CellList = std::vector<std::shared_ptr<ShopCellVo>>;

DateTime Now() {
    return NetworkTime::Instance().GetCurrentTime();
}

PlayerVo& Player() {
    return *PlayerManager::Instance().PlayerVo;
}

const char* ChestTypeName(ChestType type) {
    switch (type) {
        case ChestType::Gold: return "Gold";
        case ChestType::Gem: return "Gem";
        case ChestType::Free: return "Free";
    }
    return "";
}

}  // namespace

platform::Task<std::shared_ptr<ShopScreen>> ShopController::ShowShopUI() {
    if (!hasLoaded) Load();
    AsyncSpecialChestCD();
    // The screen must exist before ShowSpecialChests below can fill it. With no screen port
    // installed, the pointer from an earlier call is kept and returned.
    if (auto* screens = Port<EconomyScreens>::Installed()) _shopUI = co_await screens->ShowShopUI();
    ShowSpecialChests();
    co_return _shopUI;
}

void ShopController::HideShopUI() {
    if (_shopUI) _shopUI->Close();
    Save();
}

void ShopController::InitRates() {
    goldRates = {0.475f, 0.3f, 0.15f, 0.05f, 0.025f};
    gemRates = {0.35f, 0.3f, 0.2f, 0.1f, 0.05f};
}

// A stored list shorter than three, a missing cell or a piece the table no longer has gets a new
// chest, ready to open, in that slot.
void ShopController::Load() {
    hasLoaded = true;
    InitRates();
    const auto stored = SaveManager::Instance().Load<CellList>(SaveConsts::ShopSepcialChests, SaveType::Game);
    const auto& equips = ConfigManager::Instance().tables->TbEquip();
    _specialChests.clear();
    for (int slot = 0; slot < SpecialChestCount; ++slot) {
        std::shared_ptr<ShopCellVo> cell =
            stored && slot < static_cast<int>(stored->size()) ? (*stored)[slot] : nullptr;
        if (cell) cell->equipData = equips.GetOrDefault(cell->id);
        if (!cell || !cell->equipData) {
            // A first start has no stored list and fills its slots without a warning; only a
            // damaged or outdated save is logged.
            if (stored) GAME_LOG_WARNING("ShopSepcialChests: slot " + std::to_string(slot) + " made again");
            cell = std::make_shared<ShopCellVo>();
            FillSpecialChest(*cell, slot, 0);
        } else if (!cell->readyDate) {
            // The wait starts again from the load: a cell saved with 600 seconds left opens 600
            // seconds from now, however long the game was closed.
            cell->readyDate = Now().AddSeconds(cell->timer);
        }
        // Type and price are set over whatever was stored, because CanPay and PayAndLoot choose by
        // type and would otherwise charge for the cell.
        cell->chestType = ChestType::Free;
        cell->cost = 0;
        _specialChests.push_back(std::move(cell));
    }
}

void ShopController::FillSpecialChest(ShopCellVo& cell, int slot, int seconds) {
    cell.equipData = EquipGenerator::RandomEquip(slot + 2);
    // Without a piece the id is 0 and the cell stays in its slot, but BuyChest turns it away.
    cell.id = cell.equipData ? cell.equipData->Id : 0;
    cell.chestType = ChestType::Free;
    cell.cost = 0;
    cell.timer = seconds;
    cell.readyDate = Now().AddSeconds(seconds);
    // Taken from the device clock, unlike the ready date above; the cool-down does not depend on
    // it.
    cell.birthDate = DateTime::LocalNow().ToString(NetworkTime::kTimeFormat);
}

// A game clock set back leaves a chest no further off than its whole cool-down.
void ShopController::UpdateTimer(ShopCellVo& cell, int slot) {
    const DateTime now = Now();
    const DateTime latest = now.AddSeconds(specialChestCdTimers[slot]);
    if (!cell.readyDate) cell.readyDate = now;
    // For slot 0, a ready date three hours ahead is pulled back to 7200 seconds from now.
    if (*cell.readyDate > latest) cell.readyDate = latest;
    const int64_t leftMs = std::max<int64_t>(*cell.readyDate - now, 0);
    // Rounds up, so the timer reaches 0 only when no time is left: 1 ms gives (1 + 999) / 1000 = 1
    // second.
    cell.timer = static_cast<int>((leftMs + DateTime::kMsPerSecond - 1) / DateTime::kMsPerSecond);
}

void ShopController::AsyncSpecialChestCD() {
    for (int slot = 0; slot < static_cast<int>(_specialChests.size()); ++slot)
        UpdateTimer(*_specialChests[slot], slot);
}

void ShopController::ShowSpecialChests() {
    if (_shopUI) _shopUI->RefreshSpecialChest(_specialChests);
}

// Tries the colours from 4 downward with a fresh draw for each, so a rate is the chance once the
// higher colours have missed, not the share of all chests. With even draws and empty gold
// counters, colour 4 comes at 0.025 and colour 3 at 0.05 of the remaining 0.975, about 0.049.
int ShopController::RollColor(const std::array<float, 5>& rates, std::array<int, 5>& counts, float increaseRate,
                              int lowestColor) {
    for (int color = 4; color >= lowestColor; --color) {
        float rate = rates[color];
        // Five misses in a row lift colour 4 of a gold chest from 0.025 to 0.075; the counter
        // stops there.
        if (color > 1) rate += increaseRate * static_cast<float>(counts[color]);
        if (platform::Random::Value() < rate) {
            // Only the colour that hit starts over. Higher colours have just counted a miss, and
            // lower ones were not drawn and keep their counters.
            counts[color] = 0;
            return color;
        }
        if (color > 1 && counts[color] < IncreaseCountLimit) ++counts[color];
    }
    // The lowest colour comes out whether or not its own draw hits.
    return lowestColor;
}

int ShopController::RefreshGoldChestColor() {
    return RollColor(goldRates, goldIncreaseCounts, goldIncreaseRate, 0);
}

int ShopController::RefreshGemChestColor() {
    return RollColor(gemRates, gemIncreaseCounts, gemIncreaseRate, 1);
}

// Any type other than Gold is made as a gem chest. The roll moves the miss counters at once, even
// if the chest is then not bought.
std::shared_ptr<ShopCellVo> ShopController::MakeChest(ChestType type) {
    const bool gold = type == ChestType::Gold;
    const int color = gold ? RefreshGoldChestColor() : RefreshGemChestColor();
    const int phase = PlayerManager::Instance().Phase();
    auto cell = std::make_shared<ShopCellVo>();
    cell->chestType = gold ? ChestType::Gold : ChestType::Gem;
    cell->equipData = EquipGenerator::RandomEquip(color);
    cell->id = cell->equipData ? cell->equipData->Id : 0;
    cell->cost = gold ? EquipUtils::GoldChestCost(color, phase) : EquipUtils::GemChestCost(color, phase);
    return cell;
}

void ShopController::RefreshSpecialChest(int index) {
    if (index < 0 || index >= static_cast<int>(_specialChests.size())) {
        GAME_LOG_WARNING("RefreshSpecialChest: no free slot " + std::to_string(index));
        return;
    }
    FillSpecialChest(*_specialChests[index], index, specialChestCdTimers[index]);
    ShowSpecialChests();
    Save();
}

void ShopController::SpeedUpSpecialChestCD() {
    for (int slot = 0; slot < static_cast<int>(_specialChests.size()); ++slot) {
        ShopCellVo& cell = *_specialChests[slot];
        // Also fills in a missing ready date, which the dereference below relies on.
        UpdateTimer(cell, slot);
        if (cell.timer <= 0) continue;
        // With 5000 seconds left, taking off 7200 puts the ready date in the past, and the second
        // UpdateTimer turns that into 0.
        cell.readyDate = cell.readyDate->AddSeconds(-Consts::SpeedUpSeconds);
        UpdateTimer(cell, slot);
    }
    ShowSpecialChests();
    Save();
}

void ShopController::RefreshCurrentChests() {
    if (_shopUI) _shopUI->RefreshCurrentChests();
}

void ShopController::UpdateStatsUI() {
    if (_shopUI) _shopUI->UpdateStatsUI();
}

void ShopController::Save() {
    // The list is still empty before a load, and writing it would replace the saved chests.
    if (!hasLoaded) return;
    AsyncSpecialChestCD();
    SaveManager::Instance().Save(SaveConsts::ShopSepcialChests, _specialChests, SaveType::Game, true);
}

int ShopController::SpecialSlotOf(const ShopCellVo& cell) const {
    // Compares addresses, not ids: two slots offering the same piece stay apart, and a copy of a
    // cell is not found.
    for (int slot = 0; slot < static_cast<int>(_specialChests.size()); ++slot)
        if (_specialChests[slot].get() == &cell) return slot;
    return -1;
}

// With `quantity` the buy-ten texts are used.
bool ShopController::CanPay(const ShopCellVo& cell, bool quantity) const {
    switch (cell.chestType) {
        case ChestType::Gem:
            if (Player().CheckGemEnough(cell.cost)) return true;
            ShowToast(quantity ? "钻石不足~" : "钻石不足");
            return false;
        case ChestType::Gold:
            if (Player().CheckGoldEnough(cell.cost)) return true;
            ShowToast(quantity ? "金币不足~" : "金币不足");
            return false;
        case ChestType::Free: {
            const int slot = SpecialSlotOf(cell);
            // Tests the stored timer, not the ready date, so BuyChest calls UpdateTimer just
            // before.
            if (slot >= 0 && _specialChests[slot]->timer <= 0) return true;
            ShowToast("时间未到");
            return false;
        }
    }
    return false;
}

// Takes the price without checking it, so callers first make sure of a free bag slot and a yes
// from CanPay. A free chest skips both charges.
EquipVoPtr ShopController::PayAndLoot(const ShopCellVo& cell) {
    if (cell.chestType == ChestType::Gem) Player().MinusGem(cell.cost);
    if (cell.chestType == ChestType::Gold) Player().MinusGold(cell.cost);
    auto equips = GetController<EquipController>();
    auto item = equips->WillLootEquip(cell.equipData, equips->AssignBagOrder(), Original::Bag);
    equips->LootProcess(item, false, -1);
    return item;
}

EquipVoPtr ShopController::BuyChest(const std::shared_ptr<ShopCellVo>& cell) {
    if (!cell || !cell->equipData) return nullptr;
    if (!GetController<EquipController>()->HasBagUnuseOrder()) {
        ShowToast("背包已满");
        return nullptr;
    }
    const int slot = SpecialSlotOf(*cell);
    if (slot >= 0) UpdateTimer(*cell, slot);
    if (!CanPay(*cell, false)) return nullptr;
    auto item = PayAndLoot(*cell);
    SendEvent("BuyEquip", ChestTypeName(cell->chestType));
    // The refill overwrites this same cell, so the piece has to be looted before it.
    if (slot >= 0) RefreshSpecialChest(slot);
    CommitStore();
    return item;
}

EquipList ShopController::BuyTenChests(ChestType type) {
    EquipList bought;
    auto equips = GetController<EquipController>();
    for (int round = 0; round < BuyTenCount; ++round) {
        // Bag and wallet are checked again in each round, since the purchase before has used up
        // some of both.
        if (!equips->HasBagUnuseOrder()) {
            ShowToast("背包已满~");
            break;
        }
        auto cell = MakeChest(type);
        if (!cell->equipData || !CanPay(*cell, true)) break;
        bought.push_back(PayAndLoot(*cell));
    }
    // Nothing was paid, so there is no event to send and nothing to commit.
    if (bought.empty()) return bought;
    SendEvent("BuyEquip10", ChestTypeName(type));
    CommitStore();
    return bought;
}

}  // namespace game
