/*
 * Checks that scenes described in JSON files are built through SceneManager, and that a LifeToken
 * stops work whose owner is gone. The fixture resets the global world around each test and gives
 * it a temporary folder for scene files. A scene is registered first and then loaded by name while
 * MainLoop steps frames until the load is done. The tests step the frames themselves, so waits end
 * on predictable frames.
 */
#include "platform/assets/SceneFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetDataError.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/input/Camera.h"
#include "platform/scene/LifeToken.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/assets/TempDataFolder.h"

using namespace platform;

namespace {
// 1/64 is an exact binary fraction, so sixteen frames add up to exactly 0.25 s without rounding.
constexpr float kFrame = 1.0f / 64;

class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
    }
    void TearDown() override { MainLoop::ResetWorld(); }
    testdata::TempDataFolder data;
};

// Waits twice, doing one step of work after each wait while its owner lives.
Task<void> TwoSteps(LifeToken token, std::vector<std::string>* log) {
    co_await Delay(250);
    // The token is asked again after each wait, because the owner may have been destroyed while
    // the coroutine was suspended.
    if (!token) co_return;
    log->push_back("first");
    co_await Delay(250);
    if (!token) co_return;
    log->push_back("second");
}
}  // namespace

TEST_F(SceneFileTest, LoadBuildsTheFileAndKeepsPersistentObjects) {
    data.Write("Scenes/Battle.scene.json", R"({"objects": [
        {"name": "CombatStage", "children": [{"name": "Left"}, {"name": "Right"}]},
        {"name": "Main Camera", "transform": {"position": [0, 5, -10]},
         "components": [{"kind": "Camera", "settings": {"orthographicSize": 8}}]}]})");
    // Registering counts one of the two files, so notes.json is passed over. The scene takes its
    // name, Battle, from its file name.
    data.Write("Scenes/notes.json", "{}");
    ASSERT_EQ(SceneFile::RegisterFolder(data.Path("Scenes")), 1);

    SceneObject* app = SceneObject::Create("[App]");
    app->DontDestroyOnLoad();
    // Held weakly, since the load destroys Hall and a plain pointer would dangle.
    Weak<SceneObject> old = SceneObject::Create("Hall")->Handle();
    auto load = SceneManager::LoadSceneAsync("Battle");
    EXPECT_FALSE(load.IsDone());
    ASSERT_TRUE(MainLoop::RunUntilDone(load, 2, kFrame));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Battle");
    EXPECT_FALSE(old);
    EXPECT_FALSE(app->IsDestroyed());
    SceneObject* stage = SceneObject::FindByName("CombatStage");
    ASSERT_NE(stage, nullptr);
    EXPECT_NE(stage->Find("Right"), nullptr);
    Camera* camera = SceneObject::FindByName("Main Camera")->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->orthographicSize, 8);
    EXPECT_EQ(camera->gameObject()->localPosition, (Vector3{0, 5, -10}));
}

TEST_F(SceneFileTest, MalformedSceneFailsWhenRegisteredNamingTheFile) {
    data.Write("Broken.scene.json", R"({"objects": {"name": "x"}})");
    data.Write("Bad.scene.json", R"({"objects": [{"name": "x", "components": [{"kind": "NoSuchKind"}]}]})");
    for (const char* file : {"Broken.scene.json", "Bad.scene.json"}) {
        try {
            // Both files are registered under one name, so the single check after the loop shows
            // that neither failure left a scene behind.
            SceneFile::Register("Broken", data.Path(file));
            ADD_FAILURE() << file;
        } catch (const AssetDataError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(SceneManager::Has("Broken"));
}

TEST_F(SceneFileTest, LifeTokenStopsTheWorkOfAGoneOwner) {
    std::vector<std::string> log;
    SceneObject* owner = SceneObject::Create("Owner");
    auto work = TwoSteps(LifeToken::Of(*owner), &log);
    // Sixteen frames are 250 ms and end the first wait. The second sixteen end the second wait, by
    // which time the token is dead and the coroutine returns without logging.
    for (int i = 0; i < 16; ++i) MainLoop::Step(kFrame);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    SceneObject::Destroy(owner);
    for (int i = 0; i < 16; ++i) MainLoop::Step(kFrame);
    EXPECT_TRUE(work.IsDone());
    EXPECT_EQ(log, std::vector<std::string>{"first"});

    // A delayed call guarded by a token cancelled in a clean-up does nothing; a scene load ends the
    // tokens of the objects it destroys.
    SceneManager::Register("Empty", [] {});
    auto* actor = SceneObject::Create("Actor")->AddComponent<Camera>();
    const LifeToken cleaned = LifeToken::Of(*actor), unloaded = LifeToken::Of(*actor);
    Tweens::DelayedCall(0.25f, cleaned.Guard([&] { log.push_back("revive"); }), true);
    cleaned.Cancel();
    EXPECT_TRUE(unloaded.IsAlive());  // copies made apart do not share a cancellation
    ASSERT_TRUE(MainLoop::RunUntilDone(SceneManager::LoadSceneAsync("Empty"), 2, kFrame));
    EXPECT_FALSE(unloaded.IsAlive());
    // 32 frames are 0.5 s, well past the call's 0.25 s, so a missing "revive" is due to the guard
    // and not to a short run.
    for (int i = 0; i < 32; ++i) MainLoop::Step(kFrame);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_FALSE(LifeToken().IsAlive());
}
