#pragma once
#include <functional>
#include <memory>
#include <string>

#include "battle/flow/CombatController.h"
#include "battle/flow/MapController.h"
#include "battle/ports/BattleView.h"
#include "battle/flow/CombatStage.h"
#include "platform/input/Camera.h"
#include "progression/abyss/AbyssController.h"
#include "progression/buffpick/BuffController.h"
#include "progression/stage/StageController.h"
#include "screens/ScreenFixture.h"
#include "shell/SdkFixture.h"

namespace screentest {

// The battle's view in a screen test: the main camera, and the UI camera and combat canvas of
// the shipped UI configuration.
class TestBattleView : public game::BattleView {
public:
    platform::Camera* MainCamera() override { return mainCamera; }
    platform::Camera* UICamera() override { return uiCamera; }
    platform::SceneObject* CombatCanvas() override { return canvas; }

    platform::Camera* mainCamera = nullptr;
    platform::Camera* uiCamera = nullptr;
    platform::SceneObject* canvas = nullptr;
};

// A screen test around real battles of the shipped data: the battle scene and its bundles, the
// game's own battle host, orchestrator, map, stage and buff controllers from the root injector,
// the player of the progression run as the hero, and the rewarded-video stand-in.
class BattleScreenTest : public ScreenTest {
protected:
    static constexpr int kStage = 1;

    void SetUp() override;
    void TearDown() override;

    // Stage `kStage`, unit `unitId`, from the stage controller as the stage-unit screen starts
    // it, until the fight runs.
    void StartStageBattle(int unitId, bool hardMode = false);
    // Frames until `done` holds or `seconds` have passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    game::CombatStage* Stage() const { return game::CombatStage::Find(); }
    bool Running() const;
    // Back in the main scene with the battle gone and the hall's screen built and showing.
    bool AtHome() const;
    void KillMonsters();
    void KillHeroes();
    // Wins the running battle and waits for the win screen's claim buttons.
    void WinBattle();
    void LoseBattle();
    static bool ToastShows(const std::string& text);

    std::shared_ptr<game::battle::CombatController> combat;
    std::shared_ptr<game::MapController> map;
    std::shared_ptr<game::StageController> stages;
    std::shared_ptr<game::BuffController> buffs;
    std::shared_ptr<game::AbyssController> abyss;
    std::shared_ptr<TestBattleView> view = std::make_shared<TestBattleView>();
};

}  // namespace screentest
