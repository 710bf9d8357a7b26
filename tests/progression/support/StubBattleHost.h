/*
 * Lets controllers run their battle flow to its end in a test: calls that would show something do
 * nothing, loading tasks finish without waiting, and queries give fixed answers. Mode and scene
 * pass through the player manager singleton, so a test can set or read them there and the
 * controller sees the same state.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/ports/BattleHost.h"
#include "progression/manager/PlayerManager.h"

namespace game::test {

// The battle's needs answered for a controller test without a battle scene: records the events;
// the mode and the scene are the player manager's own.
class StubBattleHost : public BattleHost {
public:
    std::vector<std::string> events;
    platform::Task<void> WarmUpScreen(BattleScreen) override { co_return; }
    void ShowScreen(BattleScreen) override {}
    void ShowCombatWinScreen(RowPtr<Loot>, int) override {}
    void HideScreen(BattleScreen) override {}
    void StartCombatBanner() override {}
    void RefreshSkillsCD(int) override {}
    void RefreshCombatSkills() override {}
    void CallAbyssUnitNext2Prepare() override {}
    void AbyssActiveCountAndAnimation(int, bool) override {}
    void ShowMainUI() override {}
    void HideMainUI() override {}
    void ConfigMainCamera() override {}
    void StopBgm() override {}
    void ShowLoading(float) override {}
    void HideLoading() override {}
    // Neither callback is ever called, so a flow that needs an answer to go on stops here.
    void Ask(const std::string&, const std::string&, std::function<void()>, std::function<void()>) override {}
    void Toast(const std::string&) override {}
    // Stored as one string, id and label parted by a space; an empty label leaves the space at the
    // end.
    void Event(const std::string& id, const std::string& label) override { events.push_back(id + " " + label); }
    // Each call builds a new empty list, so changes made to one are not seen by the next caller.
    std::shared_ptr<CombatUnitVoList> Members() override { return std::make_shared<CombatUnitVoList>(); }
    int PlayerId() override { return 1; }
    // The type is qualified because inside the class its plain name means this method.
    game::CombatMode CombatMode() override { return PlayerManager::Instance().CombatMode; }
    void SetCurrentScene(const std::string& scene) override { PlayerManager::Instance().CurrentScene = scene; }
    bool IsInMainScene() override { return PlayerManager::Instance().IsInMainScene(); }
    void ProcessCombatSkills() override {}
    // Stores nothing, so a test that needs a win on record writes it through the player manager.
    std::pair<int, int> RecordStageWin(int) override { return {0, 0}; }
    void RefundPower(int) override {}
    void PerformTask(int) override {}
    std::vector<std::pair<int, int>> SelectedBuffs() override { return {}; }
    platform::Task<void> LoadCombatFxAssetBundles() override { co_return; }
    platform::Task<void> LoadMonstersAssetBundles(std::vector<CombatGroup>) override { co_return; }
};

}  // namespace game::test
