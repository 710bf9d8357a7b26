/*
 * Builds the scene for a screen test and turns snapshots of it into reads and taps. SetUp puts the
 * run on top of the shell's world, and TearDown finishes pending work before taking them down in
 * reverse order. Taps go through the event system at positions taken from the latest snapshot.
 */
#include "screens/ScreenFixture.h"

#include "framework/core/Port.h"
#include "framework/core/TimerManager.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Settings.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/SdkAnswers.h"
#include "platform/sdk/SdkWorker.h"
#include "shell/sdk/AdServices.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/sdk/SdkCallback.h"
#include "shell/sdk/SdkMisc.h"

namespace screentest {
namespace {
// Pumps the timer service once a frame, as the application object does.
class TimerPump : public platform::Component {
public:
    // Timers advance only while frames are stepped; without this, delayed work would never fire.
    void Update() override { game::TimerManager::Instance().Update(); }
};
}  // namespace

void ScreenTest::SetUp() {
    ShellTest::SetUp();
    run_.emplace();
    auto* input = platform::SceneObject::Create("EventSystem");
    input->AddComponent<platform::EventSystem>();
    input->AddComponent<TimerPump>();
}

void ScreenTest::TearDown() {
    // Answers still on their way belong to this test.
    platform::SdkWorker::WaitIdle();
    // Runs after the worker is idle, so that answers it posted last are included.
    platform::MainThread::RunPosted();
    game::TimerManager::ResetInstance();  // credits and saves still pending belong to this run
    run_.reset();
    ShellTest::TearDown();
}

std::vector<platform::ScreenElement> ScreenTest::Seen(const std::string& suffix) {
    return platform::ScreenSnapshot::Find(platform::ScreenSnapshot::Take(), suffix);
}

std::string ScreenTest::TextOf(const std::string& suffix) {
    std::string text;
    for (auto& element : Seen(suffix))
        if (element.kind == "Text") text = element.text;
    return text;
}

void ScreenTest::ReadyVideo(const std::string& outcome) {
    adServices = std::make_shared<sdktest::RecordingAdServices>();
    game::Port<game::AdServices>::Install(adServices);
    platform::Settings::Set("AD_APP_ID", "5412873");
    platform::Settings::Set("AD_SLOT_ID", "954128730");
    platform::Settings::Set("SDK_AD_SHOW", outcome);
    platform::Settings::Set("SDK_AD_LOAD", "loaded");
    // The settings above come first, and starting and loading are each settled before the next
    // step relies on them.
    game::SdkAgent::Instance().InitSdk();
    Settle();
    game::SdkAgent::Instance().LoadExpressRewardAd();
    Settle();
    ASSERT_TRUE(game::SdkMisc::Instance().IsRewardAdLoaded());
}

void ScreenTest::Settle(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Waiting before the step lets that frame deliver the finished answers.
        platform::SdkWorker::WaitIdle();
        Step();
    }
}

void ScreenTest::Tap(const std::string& suffix) {
    auto seen = Seen(suffix);
    ASSERT_FALSE(seen.empty()) << suffix << " is not on screen";
    const platform::UiRect& rect = seen.back().rect;
    platform::EventSystem::Current()->Tap({(rect.xMin + rect.xMax) / 2, (rect.yMin + rect.yMax) / 2});
    Step();
}

}  // namespace screentest

namespace screentest {

void ScreenTest::TapBackdrop(const std::string& suffix) {
    auto seen = Seen(suffix);
    ASSERT_FALSE(seen.empty()) << suffix << " is not on screen";
    // Ten units inside the corner, because the popup covers the backdrop's centre.
    platform::EventSystem::Current()->Tap({seen.back().rect.xMin + 10, seen.back().rect.yMin + 10});
    Step();
}

}  // namespace screentest
