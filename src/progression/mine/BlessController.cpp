/*
 * Runs the mine fields kept in the player record. Progress is worked out from a field's start date
 * whenever the fields are fetched, so it needs no timer and goes on while the game is closed.
 * StartMining sets the date, blessings add yield or move the date back, CompleteMining ends the
 * run and PickMine hands the yield to the equipment controller. Player actions end with
 * CommitStore, while the helpers they share leave saving to them.
 */
#include "progression/mine/BlessController.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "framework/core/Port.h"
#include "framework/time/NetworkTime.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Random.h"
#include "progression/Controllers.h"
#include "progression/manager/EquipController.h"
#include "progression/manager/PlayerManager.h"
#include "progression/manager/StoreCommit.h"
#include "progression/ports/EconomyScreens.h"
#include "progression/ports/Notices.h"

namespace game {

namespace {

DateTime Now() {
    return NetworkTime::Instance().GetCurrentTime();
}

PlayerVo& Player() {
    return *PlayerManager::Instance().PlayerVo;
}

RowPtr<MineField> MineRow(int type, int lv) {
    return ConfigManager::Instance().tables->TbMineField().Get(type, lv);
}

}  // namespace

platform::Task<std::shared_ptr<BlessScreen>> BlessController::ShowBlessUI() {
    auto& fields = GetMineFieldVos();
    if (auto* screens = Port<EconomyScreens>::Installed()) _blessUI = co_await screens->ShowBlessUI(fields);
    co_return _blessUI;
}

void BlessController::HideBlessUI() {
    if (_blessUI) _blessUI->Close();
    CommitStore();
}

void BlessController::MakeMineFields() {
    auto& fields = Player().MineFieldVos;
    for (int type = 0; type < Consts::MineFieldCount; ++type) {
        auto field = std::make_shared<MineFieldVo>();
        field->configData = MineRow(type, 1);
        field->id = field->configData ? field->configData->Id : 0;
        field->type = type;
        field->lv = 1;
        // Only the last type starts locked: with a count of 4, types 0 to 2 are open and 3 waits
        // for UnlockMineField.
        field->isLock = type == Consts::MineFieldCount - 1;
        fields.push_back(std::move(field));
    }
}

// A working field counts the whole seconds since its start (none while the clock stands before
// it); a completed field whose yield waits is full again after a load.
void BlessController::BringUpToDate(MineFieldVo& field) {
    // A loaded field may come without its table row, which blessing and upgrading dereference.
    if (!field.configData) field.configData = MineRow(field.type, field.lv);
    if (field.isLock || !field.startYieldDate) return;
    if (!field.isWorking) {
        field.currentYieldSeconds = field.yieldFullTimeSeconds();
        return;
    }
    // Part seconds are dropped, so 90500 milliseconds count as 90 seconds.
    const int64_t elapsed = std::max<int64_t>((Now() - *field.startYieldDate) / DateTime::kMsPerSecond, 0);
    if (elapsed > field.yieldFullTimeSeconds()) {
        field.isWorking = false;
        // The seconds are capped before CompleteMining asks the field what can still be picked.
        field.currentYieldSeconds = field.yieldFullTimeSeconds();
        CompleteMining(field);
    } else {
        field.currentYieldSeconds = static_cast<int>(elapsed);
    }
}

std::vector<std::shared_ptr<MineFieldVo>>& BlessController::GetMineFieldVos() {
    auto& fields = Player().MineFieldVos;
    if (fields.empty()) {
        MakeMineFields();
        return fields;
    }
    for (const auto& field : fields) BringUpToDate(*field);
    return fields;
}

// Starts a run from zero. currentUpgradeBlessCount is left alone, so blessings towards the next
// level carry over between runs.
void BlessController::StartMining(MineFieldVo& field) {
    field.isWorking = true;
    field.startYieldDate = Now();
    field.blessBonusRate = 0;
    field.pickedYield = 0;
    field.currentYieldSeconds = 0;
    field.currentBlessCount = 0;
    CommitStore();
}

// A field whose yield is all picked is idle: its start date goes, so a load finds nothing waiting.
void BlessController::CompleteMining(MineFieldVo& field) {
    field.isWorking = false;
    // While yield waits, the start date must stay, because BringUpToDate takes a field without one
    // as idle and would not fill it.
    if (field.pickableYield() > 0) return;
    field.pickedYield = 0;
    field.currentYieldSeconds = 0;
    field.startYieldDate.reset();
    ++field.completeCount;
}

void BlessController::UnlockMineField(MineFieldVo& field) {
    field.isLock = false;
    CommitStore();
}

void BlessController::SpeedUp(MineFieldVo& field, int multiple) {
    const int seconds = BlessSpeedUpSeconds * multiple;
    field.currentYieldSeconds += seconds;
    ShowToast("恭喜，时间加速" + std::to_string(Consts::BlessSpeedUpMinutes * multiple) + "分钟");
    // The start date moves back by the same amount, or the next BringUpToDate would count from the
    // old date and lose the gain. A run begun 600 seconds ago and sped up by 300 then counts as
    // begun 900 seconds ago.
    if (field.startYieldDate) field.startYieldDate = field.startYieldDate->AddSeconds(-seconds);
    if (field.currentYieldSeconds >= field.yieldFullTimeSeconds()) {
        field.currentYieldSeconds = field.yieldFullTimeSeconds();
        CompleteMining(field);
    }
}

void BlessController::BlessMine(MineFieldVo& field, int multiple) {
    PlayerVo& player = Player();
    const MineField& row = *field.configData;
    // Only a single blessing costs gold and power; a larger multiple is not charged here. Both
    // balances are checked before anything changes, so a refusal leaves player and field as they
    // were.
    const bool paid = multiple == 1;
    if (paid && !player.CheckGoldEnough(row.CostGold)) {
        ShowToast("金币不足~");
        return;
    }
    if (paid && !player.CheckPowerEnough(row.CostPower)) {
        ShowToast("体力不足~");
        return;
    }
    // About half of the blessings raise the yield and the rest shorten the wait, each scaled by
    // the multiple.
    if (platform::Random::Value() <= 0.5f) {
        const float bonus = Consts::BlessBonusRate * static_cast<float>(multiple);
        field.blessBonusRate += bonus;
        ShowToast("恭喜，产量+" + UIUtils::PercentStr(bonus, "0", true));
    } else {
        SpeedUp(field, multiple);
    }
    // The cost is read from the current level's row, so it is charged before TryUpgradeMineField
    // can replace that row.
    if (paid) {
        player.MinusGold(row.CostGold);
        player.MinusPower(row.CostPower);
    }
    field.currentBlessCount += multiple;
    TryBlessBonus(field);
    field.currentUpgradeBlessCount += multiple;
    TryUpgradeMineField(field);
    if (_blessUI) _blessUI->RefreshUI();
    CommitStore();
}

void BlessController::TryBlessBonus(MineFieldVo& field) {
    // One call grants one bonus at most, the smaller first. If a large multiple passes both
    // thresholds at once, the second bonus comes with the next blessing.
    if (field.currentBlessCount >= Consts::BlessCount5GetBonus && !field.gotBlessCount5Bonus) {
        field.blessBonusRate += Consts::Bless5BonusRate;
        field.gotBlessCount5Bonus = true;
        ShowToast("完成祈福5次，额外产量+" + UIUtils::PercentStr(Consts::Bless5BonusRate, "0", true));
    } else if (field.currentBlessCount >= Consts::BlessCount10GetBonus && !field.gotBlessCount10Bonus) {
        field.blessBonusRate += Consts::Bless10BonusRate;
        field.gotBlessCount10Bonus = true;
        ShowToast("完成祈福10次，额外产量+" + UIUtils::PercentStr(Consts::Bless10BonusRate, "0", true));
    }
}

void BlessController::UpgradeMineField(MineFieldVo& field) {
    auto next = MineRow(field.type, field.lv + 1);
    if (!next) return;
    // The old level's requirement is taken off before the row is swapped, and the surplus is kept:
    // 12 blessings against a need of 10 leave 2.
    field.currentUpgradeBlessCount -= field.configData->UpgradeBlessCount;
    ++field.lv;
    field.configData = std::move(next);
}

void BlessController::TryUpgradeMineField(MineFieldVo& field) {
    // Rises one level per blessing call at most, even when the surplus would cover another.
    if (field.lv < Consts::MineFieldLvMax && field.currentUpgradeBlessCount >= field.configData->UpgradeBlessCount)
        UpgradeMineField(field);
}

bool BlessController::StartupVip(MineFieldVo& field) {
    field.isVipStartup = true;
    ShowToast("恭喜，开启<3倍祝福>成功~");
    if (field.isWorking && field.yieldNormalizeTime() >= 1.0f) CompleteMining(field);
    CommitStore();
    return true;
}

bool BlessController::PickMine(MineFieldVo& field) {
    const int amount = field.pickableYield();
    if (amount <= 0 || !field.configData) return false;
    // The yield is taken off the field only after the item was accepted, so a refused pick loses
    // nothing. The commit then writes the item and the emptied field together.
    if (!GetController<EquipController>()->LootProp(field.configData->YieldPropId, amount, false)) return false;
    field.Pick();
    CommitStore();
    return true;
}

}  // namespace game
