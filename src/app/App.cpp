/*
 * Wires the application when its component awakes and then runs the start as a chain of
 * coroutines. Awake builds the battle controllers, hands the same objects to the injector and to
 * the ports, registers screens and scenes, and lets Init go on by itself. Init loads the UI
 * configuration and the audio table and then starts GameStart, which waits for the fonts before
 * the story screen. Pause and quit both go through the login controller first and the login agent
 * second.
 */
#include "app/App.h"

#include "app/AppBattleHost.h"
#include "app/AppBattleView.h"
#include "app/AppLevelPorts.h"
#include "app/AppServices.h"
#include "app/GamePorts.h"
#include "battle/command/BattleCommandStack.h"
#include "battle/flow/CombatController.h"
#include "battle/flow/MapController.h"
#include "battle/ui/FloatTipsService.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/TimerManager.h"
#include "framework/time/NetworkTime.h"
#include "platform/assets/SceneFile.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Settings.h"
#include "progression/abyss/AbyssController.h"
#include "progression/manager/HeroPlayerServices.h"
#include "progression/stage/StageController.h"
#include "screens/hall/AbyssScreensPort.h"
#include "screens/hall/EconomyScreensPort.h"
#include "screens/hall/ProgressionScreensPort.h"
#include "screens/hall/SettingPopupsPort.h"
#include "screens/hall/ScreenCatalog.h"
#include "screens/hall/StageScreensPort.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/AudioManager.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/analytics/GAConsts.h"
#include "shell/fonts/FontManager.h"
#include "shell/login/LoginAgent.h"
#include "shell/login/LoginController.h"
#include "shell/progression/AnalyticsPort.h"
#include "shell/progression/HallPort.h"
#include "shell/progression/ToastPort.h"

namespace game {

::game::Injector& App::Injector() {
    // The leading :: is needed here: inside App the plain name Injector is this method, and
    // UIConfig is likewise the field, so the two types must be named from the global scope.
    return platform::ServiceRegistry::FindOrMake<::game::Injector>(
        [] { return std::make_shared<::game::Injector>(true, nullptr); });
}

::game::UIConfig* App::ExistingUIConfig() {
    // The result is null without an App, and also while an App exists whose Init has not yet
    // instantiated the configuration.
    App* app = Existing();
    return app ? app->UIConfig.Get() : nullptr;
}

void App::Awake() {
    ::game::Injector& injector = Injector();
    auto combat = std::make_shared<battle::CombatController>();
    auto map = std::make_shared<::game::MapController>(combat);
    injector.Bind(combat);  // the battle screens call the orchestrator
    injector.Bind(map);
    auto levelPorts = std::make_shared<AppLevelPorts>(map);
    // The abyss tower is made over the run's map controller and orchestrator.
    auto abyss = std::make_shared<AbyssController>(*map, *combat);
    injector.Bind(abyss);
    // The designated initialisers must keep the order in which GamePorts declares its fields. Some
    // objects serve more than one route: levelPorts fills both combatRequest and homeHall, and
    // abyss is also bound in the injector above, so either route reaches the same state.
    GamePorts{.combatController = combat,
              .combatFloatTips = std::make_shared<FloatTipsService>(),
              .playerServices = std::make_shared<HeroPlayerServices>(),
              .appServices = std::make_shared<AppServices>(),
              .skillCommands = std::make_shared<BattleCommandStack>(),
              .audio = std::make_shared<BattleAudio>(),
              .battleView = std::make_shared<AppBattleView>(),
              .battleHost = std::make_shared<AppBattleHost>(),
              .abyssBattle = abyss,
              .toasts = std::make_shared<ToastPort>(),
              .analytics = std::make_shared<AnalyticsPort>(),
              .progressionScreens = std::make_shared<ProgressionScreensPort>(),
              .hall = std::make_shared<HallPort>(),
              .economyScreens = std::make_shared<EconomyScreensPort>(),
              .stageScreens = std::make_shared<StageScreensPort>(),
              .abyssScreens = std::make_shared<AbyssScreensPort>(),
              .combatRequest = levelPorts,
              .homeHall = levelPorts,
              .settingPopups = std::make_shared<SettingPopupsPort>()}
        .Connect();
    injector.Bind(std::make_shared<StageController>(*map));
    screens::ProvideScreens();
    platform::SceneFile::RegisterFolder(std::filesystem::path(platform::Settings::DataFolder()) / "Scenes");
    // Started last, because Init leads on to the story screen: the ports, screens and scenes above
    // are in place however far it runs before Awake returns.
    Init().Forget();
}

void App::Update() { TimerManager::Instance().Update(); }

platform::Task<void> App::Init() {
    platform::Log("App init.");
    // The analytics events here and in GameStart mark the stages of a start in order, so the last
    // one sent tells how far that start came.
    AnalyticsAgent::Event(GAConsts::AppInit);
    // The object can be destroyed while the coroutine is suspended, which would leave this
    // dangling. The weak pointer is therefore tested after each co_await, before a member is
    // touched; a new wait in this method needs the same test.
    platform::Weak<App> self(this);
    auto uiConfig = co_await AssetManager::Instance().GetAsset<platform::Template>(kUIConfigPath);
    if (!self) co_return;  // the application object went while the configuration loaded
    // The exception leaves Init before GameStart, so no story screen follows. A missing audio
    // table further down is only skipped.
    if (!uiConfig) throw std::runtime_error(std::string("UI configuration not found: ") + kUIConfigPath);
    platform::Log(uiConfig->name);
    platform::SceneObject* instance = uiConfig->Instantiate(self->gameObject());
    self->UIConfig = platform::Weak<::game::UIConfig>(instance->GetComponent<::game::UIConfig>());
    AnalyticsAgent::Event(GAConsts::InstantiateUIConfig);
    // Must come after the UIConfig field is set, since the UI camera is read from it; earlier, the
    // scene camera would be cached but nothing stacked on it.
    self->ConfigMainCamera();
    // The audio table is made once and kept for the run; it hands the sound manager its clips.
    auto audioTable = co_await AssetManager::Instance().GetAsset<platform::Template>(AudioConfig::TemplatePath);
    if (!self) co_return;
    if (audioTable) audioTable->Instantiate();
    NetworkTime::Instance().GetNetworkTime();
    GAME_LOG(std::string("main camera: ") + (self->mainCamera ? self->mainCamera->gameObject()->Name() : "none"));
    GameStart().Forget();
}

platform::Task<void> App::GameStart() {
    AnalyticsAgent::Event(GAConsts::GameStart);
    co_await FontManager::Instance().LoadFonts();
    AnalyticsAgent::Event(GAConsts::LoadFonts);
    // After the wait for the fonts only static services are used and no member of this object, so
    // there is no weak test as in Init. Code added here that reads a member would need one.
    Injector().GetInstance<LoginController>()->ShowStoryUI();
}

void App::ConfigMainCamera() {
    ::game::UIConfig* config = UIConfig.Get();
    platform::Camera* uiCamera = config ? config->UICamera() : nullptr;
    platform::Camera* camera = platform::Camera::main();
    // The UI camera draws over the scene; it is never the scene's own camera.
    if (camera == uiCamera) camera = nullptr;
    // Stored before the null test, so a call that finds no scene camera clears the field instead
    // of keeping the previous camera.
    mainCamera = platform::Weak<platform::Camera>(camera);
    if (!camera || !uiCamera) return;
    auto& stack = camera->cameraStack;
    // This method is called again during the run, through AppBattleHost. A second call with the
    // same camera finds the entry and leaves the stack as it is.
    for (auto& stacked : stack)
        if (stacked.Get() == uiCamera) return;
    stack.push_back(platform::Weak<platform::Camera>(uiCamera));
}

// A mobile system may end a paused application without a further callback, so the controller's
// Logout is run here and not left to OnApplicationQuit alone.
void App::OnApplicationPause(bool paused) {
    if (paused) {
        Injector().GetInstance<LoginController>()->Logout();
        LoginAgent::Instance().LeaveGame();
    } else {
        LoginAgent::Instance().EnterGame();
    }
}

void App::OnApplicationQuit() {
    Injector().GetInstance<LoginController>()->Logout();
    LoginAgent::Instance().Logout();
}

}  // namespace game
