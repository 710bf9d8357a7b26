/*
 * Builds a real battle environment for screen tests, drives it frame by frame and takes it down
 * again. Set-up fills process-wide ports and the injector with one set of controllers, which the
 * tests also hold as members, so both sides look at the same battle state. A test starts a battle
 * through the stage or abyss controller, then changes health or taps the screen, and polls with
 * RunUntil because results appear only as frames pass. Teardown clears the shared state so that
 * the next test starts afresh.
 */
#include "screens/battle/BattleScreenFixture.h"

#include "app/AppBattleHost.h"
#include "battle/actor/ActorController.h"
#include "battle/command/BattleCommandStack.h"
#include "battle/command/CommandManager.h"
#include "battle/ports/AbyssBattle.h"
#include "battle/ports/AudioPort.h"
#include "battle/ui/FloatTipsService.h"
#include "combat/Health.h"
#include "combat/gauge/ElementalConfig.h"
#include "combat/ports/CombatController.h"
#include "combat/ports/CombatFloatTips.h"
#include "combat/ports/PlayerServices.h"
#include "combat/ports/SkillCommandStack.h"
#include "combat/unit/Unit.h"
#include "config/ConfigManager.h"
#include "config/tables/Tables.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/Port.h"
#include "framework/events/Messenger.h"
#include "platform/assets/SceneFile.h"
#include "platform/assets/Template.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/MainLoop.h"
#include "progression/abyss/AbyssController.h"
#include "progression/manager/HeroPlayerServices.h"
#include "progression/manager/PlayerManager.h"
#include "screens/hall/ScreenCatalog.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/UIConfig.h"

namespace screentest {
namespace {

// Turns an asynchronous load into a blocking one by running the main loop until the task ends or
// the bound of 100 is reached. An unfinished task and a null result both end in the throw, so
// callers can use the result unchecked.
std::shared_ptr<platform::Template> Loaded(const std::string& path) {
    auto task = game::AssetManager::Instance().GetTemplate(path);
    platform::MainLoop::RunUntilDone(task, 100);
    auto loaded = task.IsDone() ? task.Result() : nullptr;
    if (!loaded) throw std::runtime_error("template did not load: " + path);
    return loaded;
}

// Only sets health to zero; the death and the end of the battle follow in later frames. Actors
// without a unit or health are skipped.
void KillSide(const std::vector<game::ActorController*>& side) {
    for (game::ActorController* actor : side)
        if (actor->AvatarUnit && actor->AvatarUnit->Health) actor->AvatarUnit->Health->SetCurValue(0);
}

}  // namespace

void BattleScreenTest::SetUp() {
    ScreenTest::SetUp();
    // Commands and message listeners are static state that outlives a test, so both are cleared
    // here as well as in TearDown.
    game::CommandManager::Clear();
    game::Messenger::Cleanup();
    game::AssetManager::useAssetBundle() = true;
    game::AssetManager::ResetInstance();  // made again in bundle mode

    platform::SceneObject::Create("ElementalConfig")->AddComponent<game::ElementalConfig>()->LoadSceneData();
    auto* eye = platform::SceneObject::Create("MainCamera");
    eye->localPosition = {0, 0, -10};
    view->mainCamera = eye->AddComponent<platform::Camera>();
    view->uiCamera = app->config->UICamera();
    view->canvas = app->config->CombatCanvas()->gameObject();
    game::Port<game::BattleView>::Install(view);
    game::Port<game::AudioPort>::Install(std::make_shared<game::BattleAudio>());
    game::Port<game::PlayerServices>::Install(std::make_shared<game::HeroPlayerServices>());
    game::Port<game::SkillCommandStack>::Install(std::make_shared<game::BattleCommandStack>());
    auto tips = std::make_shared<game::FloatTipsService>();
    game::Port<game::CombatFloatTips>::Install(tips);
    tips->SetTemplate(Loaded(game::FloatTipsService::TemplatePath));
    platform::SceneObject* fx = Loaded("Prefabs/Combat/FxConfig")->Instantiate();
    // Starting a battle changes the scene, and these objects must survive that. A name that is not
    // found gives null and is skipped.
    for (platform::SceneObject* kept : {platform::SceneObject::FindByName("[App]"), platform::SceneObject::FindByName("EventSystem"),
                                        platform::SceneObject::FindByName("AudioConfig"), platform::SceneObject::FindByName("ElementalConfig"),
                                        eye, fx})
        if (kept) kept->DontDestroyOnLoad();
    platform::SceneFile::RegisterFolder(std::string(GAME_DATA_DIR) + "/Scenes");

    game::screens::ProvideScreens();
    game::Port<game::BattleHost>::Install(std::make_shared<game::AppBattleHost>());
    combat = std::make_shared<game::battle::CombatController>();
    game::Port<game::CombatController>::Install(combat);
    // Order matters: map is built from combat, stages from map, and abyss from both.
    map = std::make_shared<game::MapController>(combat);
    stages = std::make_shared<game::StageController>(*map);
    buffs = std::make_shared<game::BuffController>();
    abyss = std::make_shared<game::AbyssController>(*map, *combat);
    game::Port<game::AbyssBattle>::Install(abyss);
    Injector().Bind(combat);
    Injector().Bind(map);
    Injector().Bind(stages);
    Injector().Bind(buffs);
    Injector().Bind(abyss);
    auto& players = game::PlayerManager::Instance();
    players.CurrentStage = game::ConfigManager::Instance().tables->TbStage().Get(kStage);
    Step();
}

void BattleScreenTest::TearDown() {
    // No stage is left when the test already went home.
    if (game::CombatStage* stage = Stage()) stage->CleanupCombatStage(false);
    for (platform::SceneObject* root : platform::SceneObject::Roots()) platform::SceneObject::Destroy(root);
    // These frames run while the controllers still exist, so work set off by the destruction can
    // finish before they are released.
    Step(5);
    game::CommandManager::Clear();
    abyss.reset();
    map.reset();
    combat.reset();
    platform::ObjectPool::Reset();
    game::Messenger::Cleanup();
    ScreenTest::TearDown();
}

// A failed ASSERT returns from this helper only; the calling test carries on with its next line.
void BattleScreenTest::StartStageBattle(int unitId, bool hardMode) {
    auto unit = game::ConfigManager::Instance().tables->TbStageUnit().Get(unitId, kStage);
    ASSERT_NE(unit, nullptr);
    stages->RequestStageUnitBattle(hardMode, unit);
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 10)) << "the battle of unit " << unitId << " did not start";
}

// Checks before each step, so a condition that already holds costs no frame. With a limit of two
// and a half frames it steps three times, and the last check catches a change made by the third.
bool BattleScreenTest::RunUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += shelltest::kFrame) {
        if (done()) return true;
        Step();
    }
    return done();
}

bool BattleScreenTest::Running() const {
    game::CombatStage* stage = Stage();
    // IsCombating turns false while the retreat question is open, so a paused fight does not count
    // as running.
    return stage && stage->Phase() == game::BattlePhase::Running && stage->IsCombating;
}

bool BattleScreenTest::AtHome() const {
    auto& screens = game::UIManager::Instance().viewDict;
    auto hall = screens.find("MainUI");
    return game::PlayerManager::Instance().IsInMainScene() && !Stage() && hall != screens.end() &&
           hall->second->hadMount && hall->second->isShowing();
}

// Needs a battle on the field, since Stage() is dereferenced unchecked.
void BattleScreenTest::KillMonsters() { KillSide(Stage()->rightCombatUnits); }
void BattleScreenTest::KillHeroes() { KillSide(Stage()->leftCombatUnits); }

void BattleScreenTest::WinBattle() {
    KillMonsters();
    ASSERT_TRUE(RunUntil([&] { return IsSeen("Layer0/Button_Claim"); }, 5)) << "no win screen";
    Step(5);  // the reward panel draws its cells
}

void BattleScreenTest::LoseBattle() {
    KillHeroes();
    ASSERT_TRUE(RunUntil([&] { return IsSeen("Dimed/Button_Continue"); }, 5)) << "no lose screen";
}

// Compares the whole text of every element in one fresh snapshot, not just toasts, so callers poll
// it and choose text that appears nowhere else.
bool BattleScreenTest::ToastShows(const std::string& text) {
    for (auto& element : platform::ScreenSnapshot::Take())
        if (element.text == text) return true;
    return false;
}

}  // namespace screentest
