/*
 * Looks up stages and their units, starts unit battles and runs sweeps, which cost power and pay
 * experience after a wait. The can and request methods answer with a refusal, which RefusalText
 * turns into the message. PlayerManager holds the current stage, unit and mode: starting a battle
 * writes the unit and mode, and the search for the next unit reads the stage and unit. A sweep's
 * state sits on the player from StartSweepStage to StopSweepStage. Screens are opened through a
 * port that may not be installed.
 */
#include "progression/stage/StageController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/flow/MapController.h"
#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "framework/core/Port.h"
#include "framework/time/NetworkTime.h"
#include "platform/core/Log.h"
#include "progression/manager/PlayerManager.h"
#include "progression/ports/HallNavigation.h"
#include "progression/player/PlayerVo.h"

namespace game {

namespace {

const Tables& DesignTables() { return *ConfigManager::Instance().tables; }

StageScreens* Screens() { return Port<StageScreens>::Installed(); }

int UnitCount(int stageId) {
    const auto row = DesignTables().TbStage().GetOrDefault(stageId);
    // An unknown stage counts as 0 units, which makes its sweep cost and sweep time 0 as well.
    return row ? row->UnitCount : 0;
}

// Whole seconds between two game-clock moments, halves rounded to even.
int ElapsedSeconds(DateTime from, DateTime to) {
    // A sweep can therefore complete half a second early: with a cost of 10 seconds, 9500 ms
    // already rounds to 10.
    return static_cast<int>(std::nearbyint(static_cast<double>(to - from) / DateTime::kMsPerSecond));
}

}  // namespace

const RowList<Stage>& StageController::GetStages() const { return DesignTables().TbStage().DataList(); }

RowList<StageUnit> StageController::GetStageUnits(int stageId) const {
    RowList<StageUnit> units;
    for (const auto& row : DesignTables().TbStageUnit().DataList())
        if (row->StageId == stageId) units.push_back(row);
    return units;
}

RowPtr<StageUnit> StageController::GetNextStageUnit2Combat() const {
    const PlayerManager& players = PlayerManager::Instance();
    if (!players.CurrentStage || !players.CurrentStageUnit) return nullptr;
    // The next unit is the next in table order, whatever its id.
    const auto units = GetStageUnits(players.CurrentStage->Id);
    const auto it = std::ranges::find_if(
        units, [&](const auto& unit) { return unit->Id == players.CurrentStageUnit->Id; });
    // Null covers two cases: the current unit does not belong to the current stage, or it is the
    // last one.
    if (it == units.end() || std::next(it) == units.end()) return nullptr;
    return *std::next(it);
}

int StageController::GetStageUnitPassExp(int stageId, int stageUnitId) const {
    // The table takes the unit id first, the reverse of this method's parameters.
    const auto row = DesignTables().TbStageUnit().Get(stageUnitId, stageId);
    return row ? row->Exp : 0;
}

namespace {

bool HasPower(int cost) {
    const auto& player = PlayerManager::Instance().PlayerVo;
    // Without a player the answer is false, so callers report too little power.
    return player && player->CheckPowerEnough(cost);
}

}  // namespace

StageRefusal StageController::CanRequestStageUnitBattle() const {
    return HasPower(Consts::StageBattleTicketPowerCost) ? StageRefusal::None : StageRefusal::PowerShort;
}

StageRefusal StageController::CanStartSweepStage(int stageId) const {
    return HasPower(CalcStageSweepPowerCost(stageId)) ? StageRefusal::None : StageRefusal::SweepPowerShort;
}

std::string StageController::RefusalText(StageRefusal refusal, int stageId) const {
    switch (refusal) {
        case StageRefusal::None: return "";
        case StageRefusal::PowerShort: return "体力不足，请补充体力~";
        case StageRefusal::SweepPowerShort:
            return "需要消耗体力" + std::to_string(CalcStageSweepPowerCost(stageId)) + ", 体力不足哦~";
    }
    return "";
}

StageRefusal StageController::RequestStageUnitBattle(bool isHardMode, const RowPtr<StageUnit>& stageUnit) {
    // None means only that there is no refusal to show; without a unit no battle starts.
    if (!stageUnit) return StageRefusal::None;
    // Only checks the power. StartBattle takes it, which may be after a scene change.
    if (StageRefusal refusal = CanRequestStageUnitBattle(); refusal != StageRefusal::None) return refusal;
    PlayerManager& players = PlayerManager::Instance();
    players.CombatMode = CombatMode::StageMode;
    const int combatId = isHardMode ? stageUnit->HardCombatId : stageUnit->CombatId;
    const std::string scene = players.CurrentStage ? players.CurrentStage->Scene : std::string();
    if (players.CurrentScene == scene) {
        StartBattle(isHardMode, stageUnit, combatId);
        return StageRefusal::None;
    }
    // The callback may run after this method has returned, so it holds its own copies of the unit,
    // mode and combat id; the controller itself must outlive the scene change.
    map_.Go2Scene(scene, CombatMode::StageMode, [this, isHardMode, stageUnit, combatId] {
           if (StageScreens* screens = Screens()) screens->PlayBGM("CombatLoop", true, 0.5f);
           StartBattle(isHardMode, stageUnit, combatId);
       }).Forget();
    return StageRefusal::None;
}

// The power is taken only as the battle request goes out; a refused request gives it back.
void StageController::StartBattle(bool isHardMode, const RowPtr<StageUnit>& stageUnit, int combatId) {
    PlayerManager& players = PlayerManager::Instance();
    players.PlayerVo->MinusPower(Consts::StageBattleTicketPowerCost);
    // Unit and mode are recorded before the request goes out, so they already describe this battle
    // when the map controller handles it.
    players.CurrentStageUnit = stageUnit;
    players.CurrentHardMode = isHardMode;
    map_.RequestCombat(combatId, Consts::StageBattleTicketPowerCost).Forget();
}

// The power check, the refusal text and the charge all take their figure from here, so the player
// pays what was checked and shown.
int StageController::CalcStageSweepPowerCost(int stageId) const {
    return UnitCount(stageId) * Consts::StageBattleTicketPowerCost;
}

int StageController::CalcStageSweepSecondCost(int stageId) const {
    return UnitCount(stageId) * Consts::StageUnitSweepSecondCost;
}

bool StageController::CheckStageSweeping() const { return PlayerManager::Instance().PlayerVo->IsStageSweeping(); }

bool StageController::IsStageSweeping(int stageId) const {
    return PlayerManager::Instance().PlayerVo->CurrentSweepStageId == stageId;
}

// A remaining time of 0 does not by itself mean complete: with no sweep running it is 0 too, and
// the result is false.
bool StageController::CheckStageSweepComplete(int& remainTime) const {
    remainTime = 0;
    const auto& player = *PlayerManager::Instance().PlayerVo;
    if (!player.IsStageSweeping()) return false;
    const int elapsed = ElapsedSeconds(*player.SweepDate, NetworkTime::Instance().GetCurrentTime());
    const int cost = CalcStageSweepSecondCost(player.CurrentSweepStageId);
    // With a cost of 600 seconds, 250 elapsed leave 350, and 700 elapsed leave 0 instead of -100.
    remainTime = std::max(cost - elapsed, 0);
    return elapsed >= cost;
}

StageRefusal StageController::StartSweepStage(bool isHardMode, int stageId) {
    if (StageRefusal refusal = CanStartSweepStage(stageId); refusal != StageRefusal::None) return refusal;
    auto& player = *PlayerManager::Instance().PlayerVo;
    player.StartSweepStage(isHardMode, stageId);
    player.MinusPower(CalcStageSweepPowerCost(stageId));
    return StageRefusal::None;
}

// A completed sweep pays the experience of every won unit of the stage and mode and offers their
// loot again.
void StageController::StopSweepStage() {
    PlayerManager& players = PlayerManager::Instance();
    auto& player = *players.PlayerVo;
    int remain = 0;
    if (CheckStageSweepComplete(remain)) {
        const int stageId = player.CurrentSweepStageId;
        // Without a record of the stage nothing is paid, but the sweep still ends below.
        if (const auto stage = players.GetStageVo(stageId)) {
            int exp = 0;
            for (const auto& unit : player.CurrentSweepStageHardMode ? stage->HardStageUnitVos : stage->StageUnitVos) {
                unit->LootPicked = false;
                exp += GetStageUnitPassExp(stageId, unit->Id);
            }
            player.AddExp(exp);
        }
    }
    // Also reached by an unfinished sweep, which ends without experience and without power given
    // back here. It comes last because the code above still reads the sweep's stage, mode and
    // date.
    player.StopSweepStage();
}

int StageController::RefundSweepPower(int amount) {
    auto& player = *PlayerManager::Instance().PlayerVo;
    const int before = player.Power();
    player.AddPowerCheckMax(amount);
    // Measured from the power itself, since the maximum may cut the refund: with room for 12, a
    // refund of 30 returns 12 and logs 18 as lost.
    const int added = player.Power() - before;
    if (added < amount)
        GAME_LOG_WARNING("sweep refund capped at the power maximum: " + std::to_string(amount - added) +
                             " of " + std::to_string(amount) + " power not returned");
    return added;
}

platform::Task<std::shared_ptr<StageScreen>> StageController::ShowStageUI() {
    StageScreens* screens = Screens();
    if (!screens) co_return nullptr;
    stageUI_ = co_await screens->ShowStageUI();
    co_return stageUI_;
}

// Unlike the overload without a tab, this opens no screen: it switches the tab of one shown
// earlier and answers null if there was none. The hall is swiped in either case.
std::shared_ptr<StageScreen> StageController::ShowStageUI(int tab) {
    if (stageUI_) stageUI_->SetTab(tab);
    if (auto* hall = Port<HallNavigation>::Installed()) hall->SwipeScreen(2, false);
    return stageUI_;
}

void StageController::ShowStageTab() {
    if (stageUI_) stageUI_->SetTab(0);
}

void StageController::ShowAbyssTab() {
    if (stageUI_) stageUI_->SetTab(1);
}

void StageController::ShowStageUnitUI(bool hardMode, const RowPtr<Stage>& stage) {
    StageScreens* screens = Screens();
    if (!screens || !stage) return;
    stageUnitUI_ = screens->ShowStageUnitUI(hardMode, stage, GetStageUnits(stage->Id));
    // Puts the unit screen directly after the stage screen in sibling order; without a stage
    // screen it stays where it was opened.
    if (stageUnitUI_ && stageUI_) stageUnitUI_->SetSiblingIndex(stageUI_->GetSiblingIndex() + 1);
}

void StageController::HideStageUI() {
    if (stageUI_) stageUI_->CloseSelf();
    if (stageUnitUI_) stageUnitUI_->CloseSelf();
}

}  // namespace game
