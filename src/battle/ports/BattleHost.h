#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/ports/BattleScreen.h"
#include "battle/records/CombatGroup.h"
#include "config/enums/GameEnums.h"
#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "platform/async/Task.h"

namespace game {

// What a battle needs of the rooms above it, through Port<BattleHost>: screens by kind,
// the loading overlay, the retreat question, toasts, analytics, the player's team and progress,
// tasks, the picked buffs and the loading phases. The shell implements it; app/GamePorts connects it.
class BattleHost {
public:
    virtual ~BattleHost() = default;

    // Screens by kind; the win screen shows the victory's loot and experience.
    virtual platform::Task<void> WarmUpScreen(BattleScreen screen) = 0;
    virtual void ShowScreen(BattleScreen screen) = 0;
    virtual void ShowCombatWinScreen(RowPtr<Loot> loot, int exp) = 0;
    virtual void HideScreen(BattleScreen screen) = 0;
    // The combat screen's start banner and its skill cooldown refresh.
    virtual void StartCombatBanner() = 0;
    virtual void RefreshSkillsCD(int roleId) = 0;
    // The combat screen's skill buttons rebuilt from the role's battle skills.
    virtual void RefreshCombatSkills() = 0;
    // The combat screen's abyss parts: the countdown to the next wave of the floor (it ends the
    // battle and asks the abyss for that wave) and the wave bar lit to `count`.
    virtual void CallAbyssUnitNext2Prepare() = 0;
    virtual void AbyssActiveCountAndAnimation(int count, bool animation) = 0;
    // The home hall (its screen and its feature screens), shown again on the way back from a
    // battle or hidden before leaving the main scene.
    virtual void ShowMainUI() = 0;
    virtual void HideMainUI() = 0;
    virtual void ConfigMainCamera() = 0;
    virtual void StopBgm() = 0;

    // The loading overlay: shown for a pretend time, or hidden.
    virtual void ShowLoading(float seconds) = 0;
    virtual void HideLoading() = 0;
    // A yes-or-no question; exactly one of the two runs.
    virtual void Ask(const std::string& title, const std::string& text, std::function<void()> onConfirm,
                     std::function<void()> onCancel) = 0;
    virtual void Toast(const std::string& text) = 0;
    virtual void Event(const std::string& id, const std::string& label) = 0;

    // The player's team: the player manager's own member records, shared by the hero group.
    virtual std::shared_ptr<CombatUnitVoList> Members() = 0;
    virtual int PlayerId() = 0;
    virtual game::CombatMode CombatMode() = 0;
    virtual void SetCurrentScene(const std::string& scene) = 0;
    virtual bool IsInMainScene() = 0;
    // The role's skills become the battle skills of the player's member record, reset.
    virtual void ProcessCombatSkills() = 0;
    // A stage won: the current stage unit recorded with `star` stars; the loot id and experience
    // the win screen grants.
    virtual std::pair<int, int> RecordStageWin(int star) = 0;
    // Power taken for a request that then failed goes back.
    virtual void RefundPower(int power) = 0;
    virtual void PerformTask(int taskId) = 0;
    // The buffs picked before battle, as (id, level).
    virtual std::vector<std::pair<int, int>> SelectedBuffs() = 0;

    // Loading phases.
    virtual platform::Task<void> LoadCombatFxAssetBundles() = 0;
    virtual platform::Task<void> LoadMonstersAssetBundles(std::vector<CombatGroup> monsters) = 0;
};

}  // namespace game
