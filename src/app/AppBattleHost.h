#pragma once
#include "battle/ports/BattleHost.h"

namespace game {

// The battle's host in the game: screens through the screen manager by class (a screen whose class
// is not provided and that is not built yet is logged and skipped), the loading overlay, the alert, toasts, analytics, the player
// manager's team and stage records, the abyss runes' battle skills, tasks, the picked buffs and the
// loading phases.
class AppBattleHost : public BattleHost {
public:
    platform::Task<void> WarmUpScreen(BattleScreen screen) override;
    void ShowScreen(BattleScreen screen) override;
    void ShowCombatWinScreen(RowPtr<Loot> loot, int exp) override;
    void HideScreen(BattleScreen screen) override;
    void StartCombatBanner() override;
    void RefreshSkillsCD(int roleId) override;
    void RefreshCombatSkills() override;
    void CallAbyssUnitNext2Prepare() override;
    void AbyssActiveCountAndAnimation(int count, bool animation) override;
    void ShowMainUI() override;
    void HideMainUI() override;
    void ConfigMainCamera() override;
    void StopBgm() override;
    void ShowLoading(float seconds) override;
    void HideLoading() override;
    void Ask(const std::string& title, const std::string& text, std::function<void()> onConfirm,
             std::function<void()> onCancel) override;
    void Toast(const std::string& text) override;
    void Event(const std::string& id, const std::string& label) override;
    std::shared_ptr<CombatUnitVoList> Members() override;
    int PlayerId() override;
    game::CombatMode CombatMode() override;
    void SetCurrentScene(const std::string& scene) override;
    bool IsInMainScene() override;
    void ProcessCombatSkills() override;
    std::pair<int, int> RecordStageWin(int star) override;
    void RefundPower(int power) override;
    void PerformTask(int taskId) override;
    std::vector<std::pair<int, int>> SelectedBuffs() override;
    platform::Task<void> LoadCombatFxAssetBundles() override;
    platform::Task<void> LoadMonstersAssetBundles(std::vector<CombatGroup> monsters) override;
};

}  // namespace game
