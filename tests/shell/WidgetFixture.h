#pragma once
#include <memory>
#include <string>

#include "framework/assets/AssetManager.h"
#include "framework/core/TimerManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLog.h"
#include "support/ShellFixture.h"
#include "shell/audio/AudioManager.h"

namespace shelltest {

// A shell world whose sounds are recorded in the audio log (every clip exists and lasts 0.1 s),
// with the timer service pumped as the application object pumps it.
class WidgetTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        game::AudioManager::Instance().LoadFunc = [](const std::string& name) {
            return std::make_shared<platform::AudioClip>(name, 0.1f);
        };
    }

    // Steps frames for `seconds`, pumping the timer service as the application object does.
    static void RunTimers(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            Step();
            game::TimerManager::Instance().Update();
        }
    }

    template <typename T>
    T* Make(const std::string& path) {
        auto prefab = Await(game::AssetManager::Instance().GetTemplate(path));
        EXPECT_NE(prefab, nullptr);
        T* widget = prefab->Instantiate(Canvas())->GetComponent<T>();
        Step();  // started
        return widget;
    }
};

}  // namespace shelltest
