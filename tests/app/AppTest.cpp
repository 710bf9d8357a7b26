/*
 * Exercises how App comes into being: made on demand, attached to an object already in the scene,
 * replaced after destruction, and set up by a booted scene. Each test starts from an emptied world
 * and mostly reaches the application through App::Instance(). The world, the services and the
 * logger switch outlive a single test, so teardown resets them after letting the pending start-up
 * loading run out.
 */
#include "app/App.h"

#include <gtest/gtest.h>

#include "app/Main.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/Port.h"
#include "framework/core/TimerManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

using game::App;
using platform::MainLoop;
using platform::SceneObject;

namespace {
class AppTest : public ::testing::Test {
protected:
    void SetUp() override { MainLoop::ResetWorld(); }
    void TearDown() override {
        // The application's start loads from a data folder these tests do not give: let it fail,
        // without the timers and objects of the test, which refer to its locals.
        for (SceneObject* root : SceneObject::Roots())
            if (root->Name() != "[App]") SceneObject::DestroyImmediate(root);
        // 120 steps of 0.016 s give the loading 1.92 s of game time.
        for (int i = 0; i < 120; ++i) MainLoop::Step(0.016f);  // until the start-up loading has ended
        MainLoop::ResetWorld();
        platform::ResetServices();
        // The boot test leaves logging switched off for the whole process, so it is turned on
        // again here.
        platform::Logger::SetEnabled(true);
    }
};
}  // namespace

TEST_F(AppTest, CreatesAKeptAppObjectOnceAndFindsItAgain) {
    App& app = App::Instance();
    SceneObject* host = SceneObject::FindByName("[App]");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetComponent<App>(), &app);
    EXPECT_TRUE(host->KeptAcrossLoads());
    EXPECT_EQ(&App::Instance(), &app);
}

TEST_F(AppTest, AttachesToAnExistingAppObjectWithoutKeepingIt) {
    SceneObject* existing = SceneObject::Create("[App]");
    App& app = App::Instance();
    EXPECT_EQ(existing->GetComponent<App>(), &app);
    EXPECT_FALSE(existing->KeptAcrossLoads());
}

TEST_F(AppTest, DestroyedAppCountsAsEmptyAndIsMadeAgain) {
    App& first = App::Instance();
    // From here on first refers to a destroyed component, so only second is examined.
    SceneObject::DestroyImmediate(first.gameObject());
    App& second = App::Instance();
    EXPECT_NE(second.gameObject(), nullptr);
    EXPECT_FALSE(second.IsDestroyed());
}

TEST_F(AppTest, EachFramePumpsTheTimerServiceBeforeOtherComponents) {
    struct Reader : platform::Component {
        // Starts at -1 to tell a reader that was never updated from one that read a count of 0.
        int seen = -1;
        int* fired;
        explicit Reader(int* f) : fired(f) {}
        void Update() override { seen = *fired; }
    };
    int fired = 0;
    // The reader is made first, yet the application object steps first.
    Reader* reader = SceneObject::Create("reader")->AddComponent<Reader>(&fired);
    App::Instance();
    game::TimerManager::Instance().AddTimer([&] { ++fired; });
    MainLoop::Step(0.016f);
    EXPECT_EQ(fired, 1);
    // Had the reader stepped before the timers were pumped, it would have seen 0.
    EXPECT_EQ(reader->seen, 1);
}

TEST_F(AppTest, BootComponentSetsTheProcessSwitchesAndMakesTheApp) {
    platform::SceneManager::Register("Main", [] { SceneObject::Create("Main")->AddComponent<game::Main>(); });
    auto load = platform::SceneManager::LoadSceneAsync("Main");
    ASSERT_TRUE(MainLoop::RunUntilDone(load, 3));
    EXPECT_FALSE(platform::Logger::IsEnabled());
    EXPECT_EQ(platform::Application::Current().targetFrameRate, 60);
    EXPECT_TRUE(platform::Application::Current().neverSleep);
    EXPECT_TRUE(game::AssetManager::useAssetBundle());
    EXPECT_NE(SceneObject::FindByName("[App]"), nullptr);
    // The injector resolves its own type to itself, and the port below holds the same object, so
    // both routes lead to one instance.
    EXPECT_EQ(App::Injector().GetInstance<game::Injector>().get(), &App::Injector());
    EXPECT_EQ(game::Port<game::Injector>::Installed(), &App::Injector());
}
