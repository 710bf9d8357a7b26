#pragma once
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/core/Port.h"
#include "config/GameConfig.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Settings.h"
#include "platform/sdk/LoginSdk.h"
#include "platform/sdk/SdkAnswers.h"
#include "platform/sdk/SdkWorker.h"
#include "shell/login/LoginAgent.h"
#include "shell/sdk/AdServices.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/sdk/SdkCallback.h"
#include "shell/sdk/SdkMisc.h"

namespace sdktest {

// The rewarded-video agent's services, recorded in order; the game clock is set by the test.
class RecordingAdServices : public game::AdServices {
public:
    void Toast(const std::string& text) override { calls.push_back("toast " + text); }
    void StopMusic() override { calls.push_back("music stop"); }
    void ResumeMusic() override { calls.push_back("music resume"); }
    void Event(const std::string& eventId, const std::string& label) override {
        calls.push_back("event " + eventId + " " + label);
    }
    game::DateTime Now() override { return now; }

    std::vector<std::string> calls;
    game::DateTime now = game::DateTime::FromCivil(2026, 3, 1, 12);
};

// The SDK stand-ins answer on their worker thread; a frame here waits for the worker's answers
// and then runs the main-thread call queue once, as the main loop does.
class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Forget();
        services = std::make_shared<RecordingAdServices>();
        game::Port<game::AdServices>::Install(services);
        platform::Settings::Set("AD_APP_ID", "5412873");
        platform::Settings::Set("AD_SLOT_ID", "954128730");
        platform::Settings::Set("LOGIN_CLIENT_ID", "qzhyxkwmtrdvbnlpas");
    }
    void TearDown() override {
        Settle();
        Forget();
    }

    static void Forget() {
        platform::SdkWorker::WaitIdle();
        platform::MainThread::RunPosted();
        platform::ResetServices();
    }

    void Frame() {
        platform::SdkWorker::WaitIdle();
        platform::MainThread::RunPosted();
        ++frame;
    }
    void Settle(int frames = 10) {
        for (int i = 0; i < frames; ++i) Frame();
    }

    // Initialises the advertising SDK and preloads a video.
    void ReadyVideo() {
        game::SdkAgent::Instance().InitSdk();
        Settle();
        game::SdkAgent::Instance().LoadExpressRewardAd();
        Settle();
    }

    // An offer whose reward records the frame and whether it ran on the main thread.
    void Offer(const std::string& placement = "ADDoubleLoot") {
        const int asked = frame;
        game::SdkAgent::Instance().ShowExpressRewardAd(placement, [this, asked] {
            ++rewards;
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
            laterFrame = laterFrame && frame > asked;
        });
    }

    std::shared_ptr<RecordingAdServices> services;
    std::thread::id mainThread = std::this_thread::get_id();
    int frame = 0;
    int rewards = 0;
    bool onMainThread = true;
    bool laterFrame = true;
};

}  // namespace sdktest
