#pragma once
#include <memory>
#include <string>

#include "config/tables/RowBase.h"
#include "config/tables/StageRows.h"
#include "platform/async/Task.h"
#include "progression/ports/StageScreens.h"

namespace game {

class MapController;

// What keeps a stage action from going ahead; None lets it go.
enum class StageRefusal { None, PowerShort, SweepPowerShort };

// Stages and their units from the tables: starts a unit's battle in normal or hard mode, answers
// the next unit, and runs sweeps (a timed replay of a whole passed stage on the game clock). One
// per run; the screens go through Port<StageScreens>.
class StageController {
public:
    explicit StageController(MapController& map) : map_(map) {}

    const RowList<Stage>& GetStages() const;
    RowList<StageUnit> GetStageUnits(int stageId) const;
    RowPtr<StageUnit> GetNextStageUnit2Combat() const;
    int GetStageUnitPassExp(int stageId, int stageUnitId) const;
    // Whether the player has the power of one unit's battle.
    StageRefusal CanRequestStageUnitBattle() const;
    // The unit's battle, when CanRequestStageUnitBattle lets it; the refusal otherwise.
    StageRefusal RequestStageUnitBattle(bool isHardMode, const RowPtr<StageUnit>& stageUnit);

    int CalcStageSweepPowerCost(int stageId) const;
    int CalcStageSweepSecondCost(int stageId) const;
    bool CheckStageSweeping() const;
    bool IsStageSweeping(int stageId) const;
    bool CheckStageSweepComplete(int& remainTime) const;
    // Whether the player has the power of the stage's sweep.
    StageRefusal CanStartSweepStage(int stageId) const;
    // The sweep, when CanStartSweepStage lets it; the refusal otherwise.
    StageRefusal StartSweepStage(bool isHardMode, int stageId);
    // The toast a refusal shows (empty for None); a sweep's names the stage's cost.
    std::string RefusalText(StageRefusal refusal, int stageId = 0) const;
    void StopSweepStage();
    // Gives back the power of a sweep stopped early, capped at the maximum; what the cap swallows
    // is logged. Returns the power actually added.
    int RefundSweepPower(int amount);

    platform::Task<std::shared_ptr<StageScreen>> ShowStageUI();
    std::shared_ptr<StageScreen> ShowStageUI(int tab);
    void ShowStageTab();
    void ShowAbyssTab();
    void ShowStageUnitUI(bool hardMode, const RowPtr<Stage>& stage);
    void HideStageUI();

private:
    void StartBattle(bool isHardMode, const RowPtr<StageUnit>& stageUnit, int combatId);

    MapController& map_;
    std::shared_ptr<StageScreen> stageUI_;
    std::shared_ptr<StageScreen> stageUnitUI_;
};

}  // namespace game
