#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Injector.h"
#include "platform/assets/TempDataFolder.h"
#include "platform/async/Task.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "shell/ports/IAppServices.h"
#include "shell/ui/UIConfig.h"

namespace shelltest {

// Frames of 1/64 s: every time in these tests lands on a whole frame.
constexpr float kFrame = 1.0f / 64;

// The application's services as the shell sees them: the UI configuration instantiated from the
// shipped template.
class StandInApp : public game::IAppServices {
public:
    game::UIConfig* GetUIConfig() override { return config; }

    game::UIConfig* config = nullptr;
};

// A fresh world over the shipped data folder, with a writable folder of its own, a stand-in
// application, a root injector and an audio table with the screens' sounds. Every service goes at
// tear-down (ResetServices).
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void Step(int frames = 1, float delta = kFrame);
    // The installed root injector, as the screens and controllers reach it.
    static game::Injector& Injector();
    // Steps until `seconds` have passed.
    static void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    template <typename T>
    T Await(platform::Task<T> task, int maxFrames = 200) {
        for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Step();
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
    void Await(platform::Task<void> task, int maxFrames = 200) {
        for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Step();
        EXPECT_TRUE(task.IsDone());
        task.Result();
    }

    static void Click(platform::Button* button);
    // The clips started so far, in order.
    static std::vector<std::string> Sounds();
    // The names of the children of `parent`, in draw order.
    static std::vector<std::string> ChildNames(const platform::SceneObject* parent);
    platform::SceneObject* Canvas() const { return app->config->Canvas()->gameObject(); }
    platform::SceneObject* TopCanvas() const { return app->config->TopCanvas()->gameObject(); }

    testdata::TempDataFolder writable;
    std::shared_ptr<StandInApp> app = std::make_shared<StandInApp>();
};

}  // namespace shelltest
