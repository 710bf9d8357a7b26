#include <gtest/gtest.h>

#include "app/App.h"
#include "battle/flow/MapController.h"
#include "battle/level/Battleground.h"
#include "battle/level/LevelMap.h"
#include "platform/input/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/core/Log.h"
#include "platform/scene/MainLoop.h"
#include "support/BootFixture.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/fonts/FontManager.h"
#include "shell/login/LoginAgent.h"
#include "shell/login/LoginController.h"
#include "shell/ui/UIManager.h"

using game::App;

namespace {
// Shared by both recorders below, which have no link to the test object. SetUp empties it, since
// it lives longer than a single test.
std::vector<std::string> steps;

// Logout stands for the game's own save here, so a "Logout" entry means that the save was asked
// for.
class RecordingLoginController : public game::LoginController {
public:
    void Logout() override { steps.push_back("Logout"); }
};

class RecordingLoginServices : public game::LoginServices {
public:
    void EnterGame() override { steps.push_back("EnterGame"); }
    void LeaveGame() override { steps.push_back("LeaveGame"); }
    void ExitAgeCheck() override { steps.push_back("ExitAgeCheck"); }
    void LogoutLoginSdk() override { steps.push_back("LogoutLoginSdk"); }
};

class BootTest : public ::testing::Test {
protected:
    void SetUp() override { steps.clear(); }

    // Built before SetUp runs and kept until the test object goes, so the application outlives
    // each test body.
    shelltest::Boot boot;
};
}  // namespace

TEST_F(BootTest, TheStartReachesTheStoryScreenOverTheUIConfiguration) {
    ASSERT_GT(boot.RunToStoryScreen(), 0);
    EXPECT_FALSE(platform::Logger::IsEnabled());
    auto* config = App::ExistingUIConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->gameObject()->Parent(), App::Instance().gameObject());
    for (auto* canvas : {config->Canvas(), config->CombatCanvas(), config->DynamicCanvas(), config->TopCanvas()})
        EXPECT_NE(canvas, nullptr);
    EXPECT_NE(config->UICamera(), nullptr);
    EXPECT_NE(config->WindowCloser(), nullptr);

    auto& screens = game::UIManager::Instance();
    EXPECT_EQ(screens.viewDict.at("StoryUI")->transform()->Parent(), config->Canvas()->gameObject());
    EXPECT_FALSE(screens.Exists("LoadingUI"));  // the story screen opens without the overlay
    EXPECT_EQ(game::FontManager::Instance().NormalFont->familyName, "Chinese7000");
    EXPECT_NE(game::FontManager::Instance().CombatFont, nullptr);
}

TEST_F(BootTest, TheFourStartEventsAreSentInOrderAndDroppedBeforeTheAgentStarts) {
    auto early = std::make_shared<shelltest::RecordingAnalytics>();
    // The recorder is in place for the whole start, but the agent is never started in this run, so
    // the list must stay empty.
    game::AnalyticsAgent::Current().sdk = early;
    ASSERT_GT(boot.RunToStoryScreen(), 0);
    EXPECT_TRUE(early->events.empty());
    boot.Settle();

    shelltest::Boot again;
    auto started = std::make_shared<shelltest::RecordingAnalytics>();
    // Set again for the second run, with the agent started before the boot, so that even AppInit,
    // the first event, gets through.
    game::AnalyticsAgent::Current().sdk = started;
    game::AnalyticsAgent::Startup();
    ASSERT_GT(again.RunToStoryScreen(), 0);
    EXPECT_EQ(started->events, (std::vector<std::string>{"AppInit", "InstantiateUIConfig", "GameStart", "LoadFonts"}));
    game::AnalyticsAgent::Event("ADClick", "");
    // The recorder adds a colon for a label, even an empty one; the four start events have none
    // and so carry no label.
    EXPECT_EQ(started->events.back(), "ADClick:");
}

TEST_F(BootTest, PauseSavesThenLeavesResumeEntersAndQuitSavesThenLogsOut) {
    ASSERT_GT(boot.RunToStoryScreen(), 0);
    // Bound after the start, so this works only because the application asks the injector for the
    // controller when the pause or quit arrives.
    App::Injector().Bind<game::LoginController>(std::make_shared<RecordingLoginController>());
    auto& agent = game::LoginAgent::Instance();
    // The login calls go through this replaceable object, so no real login SDK is reached.
    agent.services = std::make_shared<RecordingLoginServices>();

    agent.loginValid = false;
    platform::MainLoop::Pause(true);  // before the login SDK is set up: only the game's own save
    EXPECT_EQ(steps, std::vector<std::string>{"Logout"});

    agent.loginValid = true;
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"pause", [] { platform::MainLoop::Pause(true); }, {"Logout", "LeaveGame"}},
        {"resume", [] { platform::MainLoop::Pause(false); }, {"EnterGame"}},
        {"quit", [] { platform::MainLoop::Quit(); }, {"Logout", "ExitAgeCheck", "LogoutLoginSdk"}},
    };
    // The cases share one running application and their order matters: the resume follows a pause,
    // and quit comes last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steps.clear();
        c.act();
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(BootTest, TheUICameraIsStackedOnTheMainCameraOnce) {
    ASSERT_GT(boot.RunToStoryScreen(), 0);
    platform::Camera* main = App::Instance().mainCamera.Get();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject()->Name(), "Main Camera");
    // Copies the stack as plain pointers in order. Comparing it with a list of one catches a
    // camera stacked twice as well as one missing.
    auto stacked = [main] {
        std::vector<platform::Camera*> cameras;
        for (auto& camera : main->cameraStack) cameras.push_back(camera.Get());
        return cameras;
    };
    const std::vector<platform::Camera*> once{App::ExistingUIConfig()->UICamera()};
    EXPECT_EQ(stacked(), once);
    App::Instance().ConfigMainCamera();  // as after a scene load that kept this camera
    EXPECT_EQ(stacked(), once);

    // Destroyed at once, so the camera is already gone when the next line looks for it.
    platform::SceneObject::DestroyImmediate(main->gameObject());
    App::Instance().ConfigMainCamera();  // no main camera: nothing to stack on
    EXPECT_EQ(App::Instance().mainCamera.Get(), nullptr);
}

// The level scenes' two requests of the application: the battleground opens the home hall screen
// and a track trigger's battle goes to the map controller.
TEST_F(BootTest, LevelScenesReachTheHomeHallScreenAndTheMapControllersBattleRequest) {
    ASSERT_GT(boot.RunToStoryScreen(), 0);
    auto& screens = game::UIManager::Instance();
    ASSERT_FALSE(screens.Exists("MainUI"));
    auto* board = platform::SceneObject::Create("Battleground")->AddComponent<game::Battleground>();
    board->Row = board->Col = 2;
    // The screen is entered in viewDict before it is mounted, so both conditions are needed before
    // its elements can be relied on.
    auto built = [&] { return screens.Exists("MainUI") && screens.viewDict.at("MainUI")->hadMount; };
    // Gives the build at most 400 frames, 6.25 s of game time.
    for (int i = 0; i < 400 && !built(); ++i) platform::MainLoop::Step(1.0f / 64);
    ASSERT_TRUE(built());
    EXPECT_TRUE(screens.IsShowing("MainUI"));

    game::LevelMap::RequestCombat(101);
    EXPECT_EQ(App::Injector().GetInstance<game::MapController>()->currentCombatId, 101);
    shelltest::Boot::Settle();
}

// A failed battle request that goes home while the hall screen is still being built leaves that
// screen alone instead of handing data to its unbound elements.
TEST_F(BootTest, AFailedBattleGoingHomeWaitsForTheHallScreenStillBeingBuilt) {
    ASSERT_GT(boot.RunToStoryScreen(), 0);
    auto& screens = game::UIManager::Instance();
    platform::SceneObject::Create("Battleground")->AddComponent<game::Battleground>()->Row = 2;
    // Stops at the first frame on which the screen exists, to catch it between creation and
    // mounting.
    for (int i = 0; i < 400 && !screens.Exists("MainUI"); ++i) platform::MainLoop::Step(1.0f / 64);
    ASSERT_TRUE(screens.Exists("MainUI"));
    // Without this the test could pass without ever meeting the half-built state it is about.
    ASSERT_FALSE(screens.viewDict.at("MainUI")->hadMount);
    game::LevelMap::RequestCombat(101);  // no battle scene here: the request fails and goes home
    shelltest::Boot::Settle();
    // The build carries on to its end after the failed request has come and gone.
    EXPECT_TRUE(screens.viewDict.at("MainUI")->hadMount);
}
