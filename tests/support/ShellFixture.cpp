#include "support/ShellFixture.h"

#include <nlohmann/json.hpp>

#include "framework/assets/AssetManager.h"
#include "framework/core/Port.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Settings.h"
#include "platform/scene/MainLoop.h"
#include "platform/sdk/SdkWorker.h"
#include "platform/audio/AudioLog.h"
#include "shell/audio/AudioConfig.h"

namespace shelltest {

// Every test starts from no services (the test main drops them after each test), so the shared
// random source, the clock, the settings and the managers start as in a fresh process.
void ShellTest::SetUp() {
    platform::MainLoop::ResetWorld();
    platform::Settings::Load(GAME_DATA_DIR);
    platform::Settings::Set("PersistentDataPath", writable.Path());
    game::Port<game::IAppServices>::Install(app);
    game::Port<game::Injector>::Install(std::make_shared<game::Injector>(true, nullptr));
    auto prefab = Await(game::AssetManager::Instance().GetTemplate("Prefabs/Common/UIConfig"));
    ASSERT_NE(prefab, nullptr);
    app->config = prefab->Instantiate(platform::SceneObject::Create("[App]"))->GetComponent<game::UIConfig>();
    ASSERT_NE(app->config, nullptr);
    auto sounds = std::make_shared<game::AudioConfig>();
    sounds->Configure(nlohmann::json::parse(R"({"AudioList": [{"Key": "Pop", "length": 0.3},
                                                              {"Key": "Close", "length": 0.3}]})"));
    platform::SceneObject::Create("AudioConfig")->AddComponent(sounds);
}

void ShellTest::TearDown() {
    // Leftover loads finish, and answers the SDK stand-ins' thread still owes this test (the story
    // screen asks for the login token as it shows) arrive now, not after the world is gone.
    for (int i = 0; i < 5; ++i) {
        platform::SdkWorker::WaitIdle();
        Step();
    }
    platform::MainLoop::ResetWorld();
    platform::ResetServices();
}

game::Injector& ShellTest::Injector() { return game::Port<game::Injector>::Get(); }

void ShellTest::Step(int frames, float delta) {
    for (int i = 0; i < frames; ++i) platform::MainLoop::Step(delta);
}

void ShellTest::Click(platform::Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnPointerEvent(platform::EventTriggerType::PointerClick, platform::PointerEventData{});
}

std::vector<std::string> ShellTest::Sounds() { return platform::AudioLog::Started(); }

std::vector<std::string> ShellTest::ChildNames(const platform::SceneObject* parent) {
    std::vector<std::string> names;
    for (auto& child : parent->Children()) names.push_back(child->Name());
    return names;
}

}  // namespace shelltest
