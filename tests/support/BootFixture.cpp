#include "support/BootFixture.h"

#include "app/Main.h"
#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Settings.h"
#include "platform/input/Camera.h"
#include "platform/input/Screen.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/SdkWorker.h"
#include "platform/async/Scheduler.h"
#include "shell/ui/UIManager.h"

namespace shelltest {
namespace {
// The services, the SDK stand-ins' answers and sessions among them, once the SDK thread has
// finished with them. A boot is a new process on the same device: the display and a pinned clock
// stay as the test set them.
void ResetServicesAndSdk() {
    platform::SdkWorker::WaitIdle();
    platform::MainThread::RunPosted();
    const platform::Screen display = platform::Screen::Current();
    const bool pinned = platform::DeviceClock::IsFake();
    const int64_t utcMs = platform::DeviceClock::UtcNowMs();
    const int64_t offsetMs = platform::DeviceClock::UtcOffsetMs(utcMs);
    platform::ResetServices();
    platform::Screen::Current() = display;
    if (pinned) platform::DeviceClock::SetFake(utcMs, offsetMs);
}
}  // namespace

Boot::Boot() {
    platform::MainLoop::ResetWorld();
    ResetServicesAndSdk();  // a boot starts as a fresh process does, also when one boot follows another
    platform::Settings::Load(GAME_DATA_DIR);
    platform::Settings::Set("PersistentDataPath", writable.Path());
    platform::Settings::Set("TIME_SERVER_URL", "127.0.0.1");
    platform::Settings::Set("TIME_SERVER_PORT", "9");
    platform::Settings::Set("TIME_SERVER_TIMEOUT_MS", "200");  // should anything answer there
    platform::SceneManager::Register("Main", [] {
        platform::SceneObject::Create("Main")->AddComponent<game::Main>();
        platform::SceneObject::Create("Main Camera")->AddComponent<platform::Camera>();
    });
}

Boot::~Boot() {
    Settle();
    platform::MainLoop::ResetWorld();
    ResetServicesAndSdk();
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
