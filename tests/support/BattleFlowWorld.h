#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/BattleWorld.h"
#include "battle/flow/CombatController.h"
#include "battle/flow/MapController.h"
#include "battle/ports/BattleHost.h"
#include "battle/flow/CombatStage.h"
#include "support/CombatFixture.h"

namespace game::test {

// The rooms above the battle as a test sees them: every call recorded by name, the overlay's
// state, the power taken and given back, the wins recorded and the answer the retreat question
// gets (held until the test answers it).
class RecordingBattleHost : public BattleHost {
public:
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, std::string>> events;
    std::vector<std::string> toasts;
    std::vector<int> tasks;
    std::shared_ptr<CombatUnitVoList> members = std::make_shared<CombatUnitVoList>();
    game::CombatMode mode = game::CombatMode::StageMode;
    std::string scene = "MainScene";
    bool loadingShown = false;
    int power = 200;
    int stageWins = 0;
    std::function<void()> confirm, cancel;

    int Count(const std::string& call) const;
    int EventCount(const std::string& id) const;

    platform::Task<void> WarmUpScreen(BattleScreen screen) override;
    void ShowScreen(BattleScreen screen) override { calls.push_back(std::string("Show ") + BattleScreenName(screen)); }
    void ShowCombatWinScreen(RowPtr<Loot>, int) override { ShowScreen(BattleScreen::CombatWinUI); }
    void HideScreen(BattleScreen screen) override { calls.push_back(std::string("Hide ") + BattleScreenName(screen)); }
    void StartCombatBanner() override { calls.push_back("StartCombatBanner"); }
    void RefreshSkillsCD(int) override {}
    void RefreshCombatSkills() override { calls.push_back("RefreshCombatSkills"); }
    void CallAbyssUnitNext2Prepare() override { calls.push_back("CallAbyssUnitNext2Prepare"); }
    void AbyssActiveCountAndAnimation(int count, bool animation) override {
        calls.push_back("AbyssActiveCountAndAnimation " + std::to_string(count) + (animation ? " animated" : ""));
    }
    void ShowMainUI() override { calls.push_back("ShowMainUI"); }
    void HideMainUI() override { calls.push_back("HideMainUI"); }
    void ConfigMainCamera() override {}
    void StopBgm() override { calls.push_back("StopBgm"); }
    void ShowLoading(float) override { loadingShown = true; }
    void HideLoading() override { loadingShown = false; }
    void Ask(const std::string&, const std::string& text, std::function<void()> onConfirm,
             std::function<void()> onCancel) override;
    void Toast(const std::string& text) override { toasts.push_back(text); }
    void Event(const std::string& id, const std::string& label) override { events.emplace_back(id, label); }
    std::shared_ptr<CombatUnitVoList> Members() override { return members; }
    int PlayerId() override { return 1; }
    game::CombatMode CombatMode() override { return mode; }
    void SetCurrentScene(const std::string& name) override { scene = name; }
    bool IsInMainScene() override { return scene == "MainScene"; }
    void ProcessCombatSkills() override;
    std::pair<int, int> RecordStageWin(int star) override;
    void RefundPower(int amount) override { power += amount; }
    void PerformTask(int taskId) override { tasks.push_back(taskId); }
    std::vector<std::pair<int, int>> SelectedBuffs() override { return buffs; }
    platform::Task<void> LoadCombatFxAssetBundles() override { co_return; }
    platform::Task<void> LoadMonstersAssetBundles(std::vector<CombatGroup>) override { co_return; }

    std::vector<std::pair<int, int>> buffs;
};

// A run of the game around one battle on the shipped data: the battle world (tables, templates,
// effect stores, timer pump) kept across scene loads, the battle and main scenes from the data
// folder, the recording host, the orchestrator serving the combat model and the map controller.
// The player's hero (id 1) stands on seat 0 at the level asked. The caller resets the world
// around it.
class BattleRun : public BattleWorld {
public:
    static constexpr float Dt = 1.0f / 32;
    using BattleWorld::Run;

    void Begin();
    void End();

    void SetHero(int level);
    // The stage controller's path: to the battle scene, the power taken, the battle requested.
    void StartStageBattle(int combatId);
    // Frames of `dt` until `done` holds or `seconds` have passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds, float dt = Dt);
    CombatStage* Stage() const { return CombatStage::Find(); }
    bool Running() const;
    // Kills every monster standing now.
    void KillMonsters();
    void KillHeroes();

    std::shared_ptr<RecordingBattleHost> host = std::make_shared<RecordingBattleHost>();
    std::shared_ptr<battle::CombatController> combat;
    std::unique_ptr<MapController> map;
};

class BattleFlowTest : public CombatFixture, public BattleRun {
protected:
    using BattleRun::Run;
    void SetUp() override {
        CombatFixture::SetUp();
        Begin();
    }
    void TearDown() override {
        End();
        CombatFixture::TearDown();
    }
};

}  // namespace game::test
