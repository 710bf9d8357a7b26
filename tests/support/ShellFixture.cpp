#include "support/ShellFixture.h"

#include <nlohmann/json.hpp>

#include "framework/assets/AssetManager.h"
#include "framework/core/Port.h"
#include "framework/core/TimerManager.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/sdk/SdkWorker.h"
#include "platform/audio/AudioLog.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/AudioManager.h"
#include "shell/fonts/FontManager.h"
#include "shell/login/LoginAgent.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Alert.h"

namespace shelltest {
namespace {
void ResetServices() {
    game::UIManager::ResetInstance();
    game::AssetManager::ResetInstance();
    game::TimerManager::ResetInstance();
    game::FontManager::ResetInstance();
    game::LoginAgent::ResetInstance();
    game::AudioManager::ResetInstance();
    platform::AudioLog::Clear();
    game::Alert::OnConfirmCallback = nullptr;
    game::Alert::OnCloseCallback = nullptr;
    game::AnalyticsAgent::valid = false;
    game::AnalyticsAgent::sdk = std::make_shared<game::AnalyticsFileSdk>();
}
}  // namespace

void ShellTest::SetUp() {
    platform::MainLoop::ResetWorld();
    platform::Time::Reset();
    // Shuffles and rolls draw from the shared source: every test starts it as a fresh process does.
    platform::Random::Reset();
    platform::Settings::Clear();
    platform::Settings::Load(GAME_DATA_DIR);
    platform::Settings::Set("PersistentDataPath", writable.Path());
    ResetServices();
    game::Port<game::IAppServices>::Install(app);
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
    ResetServices();
    game::Port<game::IAppServices>::Uninstall();
    platform::MainLoop::ResetWorld();
    platform::Settings::Clear();
}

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
