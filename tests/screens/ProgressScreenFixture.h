#pragma once
#include <string>

#include "framework/time/DateTime.h"
#include "platform/ui/ScreenSnapshot.h"
#include "screens/ScreenFixture.h"

namespace screentest {

// The mine-field, skill, task and bonus screens as progression opens them, through the screens
// room's ports, on a pinned device clock (the game clock moves only when a test moves it), with
// rewarded videos switched off so an offered video counts as watched at once.
class ProgressScreenTest : public ScreenTest {
protected:
    static constexpr int64_t kZoneMs = 8 * 3600 * 1000;

    void SetUp() override;
    void TearDown() override;

    static void SetClock(const game::DateTime& local);
    static void AdvanceSeconds(int64_t seconds);
    // The screen of that class once it is built, mounted and shown, and a few frames later (its
    // sprites and cells drawn); null when it does not open.
    template <typename T>
    std::shared_ptr<T> Opened(int maxFrames = 200) {
        auto& screens = game::UIManager::Instance().viewDict;
        for (int i = 0; i < maxFrames; ++i) {
            auto found = screens.find(platform::TypeName<T>());
            if (found != screens.end() && found->second->hadMount && found->second->isShowing()) {
                Step(3);
                return std::static_pointer_cast<T>(found->second);
            }
            Step();
        }
        return nullptr;
    }
    // Taps the centre of one drawn element, then runs a frame.
    void TapOn(const platform::ScreenElement& element);
    // The text of every drawn text element ending with `suffix`, in draw order.
    static std::vector<std::string> Texts(const std::string& suffix);
    // A toast with that text was raised, by a controller or by a screen.
    bool Toasted(const std::string& text);
};

}  // namespace screentest
