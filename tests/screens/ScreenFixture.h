#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/ScreenSnapshot.h"
#include "support/ProgressionFixture.h"
#include "shell/SdkFixture.h"
#include "support/ShellFixture.h"
#include "shell/ui/UIManager.h"

namespace screentest {

// A screen test: the shell's world on the shipped data, a progression run with its own save
// folder, and an event system, so the test reads the screen as drawn and taps it by position.
class ScreenTest : public shelltest::ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The drawn elements whose path ends with `suffix`, in draw order.
    static std::vector<platform::ScreenElement> Seen(const std::string& suffix);
    static bool IsSeen(const std::string& suffix) { return !Seen(suffix).empty(); }
    // The text of the top-most drawn element ending with `suffix`; empty when none is drawn.
    static std::string TextOf(const std::string& suffix);
    // Taps the centre of the top-most drawn element ending with `suffix`, then runs a frame.
    void Tap(const std::string& suffix);
    // Taps a popup's dimmed backdrop in its corner, outside the popup itself.
    void TapBackdrop(const std::string& suffix);

    // The cached screen of that class, once mounted and showing (steps frames until then). A
    // screen still being built is registered, and its template shown, before its Init has run.
    template <typename T>
    std::shared_ptr<T> Showing(int maxFrames = 200) {
        auto& screens = game::UIManager::Instance().viewDict;
        for (int i = 0; i < maxFrames; ++i) {
            auto found = screens.find(platform::TypeName<T>());
            if (found != screens.end() && found->second->hadMount && found->second->isShowing())
                return std::static_pointer_cast<T>(found->second);
            Step();
        }
        return nullptr;
    }

    // The rewarded-video stand-in, started and with a video loaded, answers the next show with
    // `outcome` ("watch", "skip", "ask"); what it was asked is recorded in `adServices`.
    void ReadyVideo(const std::string& outcome);
    // Frames, with the SDK's answers delivered before each.
    void Settle(int frames = 10);

    game::test::ProgressionRun& run() { return *run_; }

    std::shared_ptr<sdktest::RecordingAdServices> adServices;

private:
    std::optional<game::test::ProgressionRun> run_;
};

}  // namespace screentest
