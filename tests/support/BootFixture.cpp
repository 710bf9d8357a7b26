#include "support/BootFixture.h"

#include "app/GamePorts.h"
#include "app/Main.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/TimerManager.h"
#include "framework/time/NetworkTime.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/input/Camera.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "config/ConfigManager.h"
#include "platform/sdk/LoginSdk.h"
#include "platform/sdk/SdkAnswers.h"
#include "platform/sdk/SdkWorker.h"
#include "platform/async/Scheduler.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/sdk/SdkCallback.h"
#include "shell/sdk/SdkMisc.h"
#include "progression/manager/PlayerManager.h"
#include "progression/save/SaveManager.h"
#include "progression/unlock/StartupManager.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/LoadingManager.h"
#include "shell/fonts/FontManager.h"
#include "shell/login/LoginAgent.h"
#include "shell/ui/UIManager.h"

namespace shelltest {
namespace {
void ResetServices() {
    platform::SdkWorker::WaitIdle();
    platform::MainThread::RunPosted();
    platform::LoginSdk::Reset();
    platform::AgeCheckService::Reset();
    game::SdkAgent::ResetInstance();
    game::SdkMisc::ResetInstance();
    game::SdkCallback::Clear();
    game::SdkMisc::initSdkSuccess = false;
    game::UIManager::ResetInstance();
    game::AssetManager::ResetInstance();
    game::TimerManager::ResetInstance();
    game::FontManager::ResetInstance();
    game::NetworkTime::ResetInstance();
    game::LoginAgent::ResetInstance();
    game::PlayerManager::ResetInstance();
    game::SaveManager::ResetInstance();
    game::ConfigManager::ResetInstance();
    game::StartupManager::ResetInstance();
    game::LoadingManager::ResetInstance();
    game::AudioManager::ResetInstance();
    platform::SdkAnswers::Reset();
    game::AnalyticsAgent::valid = false;
    game::AnalyticsAgent::sdk = std::make_shared<game::AnalyticsFileSdk>();
    game::AssetManager::useAssetBundle = false;
}
}  // namespace

Boot::Boot() {
    platform::MainLoop::ResetWorld();
    platform::Time::Reset();
    platform::Settings::Clear();
    platform::Settings::Load(GAME_DATA_DIR);
    platform::Settings::Set("PersistentDataPath", writable.Path());
    platform::Settings::Set("TIME_SERVER_URL", "127.0.0.1");
    platform::Settings::Set("TIME_SERVER_PORT", "9");
    platform::Settings::Set("TIME_SERVER_TIMEOUT_MS", "200");  // should anything answer there
    ResetServices();
    platform::SceneManager::Register("Main", [] {
        platform::SceneObject::Create("Main")->AddComponent<game::Main>();
        platform::SceneObject::Create("Main Camera")->AddComponent<platform::Camera>();
    });
}

Boot::~Boot() {
    Settle();
    game::GamePorts::Disconnect();
    platform::MainLoop::ResetWorld();
    ResetServices();
    platform::Settings::Clear();
    platform::Logger::SetEnabled(true);
}

void Boot::Settle() {
    for (int i = 0; i < 120; ++i) platform::MainLoop::Step(1.0f / 64);
}

int Boot::RunToStoryScreen(float delta, int maxFrames) {
    platform::SceneManager::LoadSceneAsync("Main").Forget();
    for (int frame = 1; frame <= maxFrames; ++frame) {
        platform::MainLoop::Step(delta);
        if (!game::UIManager::HasInstance()) continue;
        auto& screens = game::UIManager::Instance().viewDict;
        auto story = screens.find("StoryUI");
        if (story != screens.end() && story->second->hadMount && story->second->isShowing()) return frame;
    }
    return -1;
}

}  // namespace shelltest
