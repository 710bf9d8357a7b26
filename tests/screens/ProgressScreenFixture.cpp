/*
 * Extends the screen test with the real screen ports and a clock that stands still until a test
 * moves it, then adds helpers that tap elements, collect texts and look for toasts. The base
 * set-up runs first, and the clock and ports are in place before a test opens anything.
 */
#include "screens/ProgressScreenFixture.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "framework/core/Port.h"
#include "platform/core/DeviceClock.h"
#include "platform/ui/EventSystem.h"
#include "screens/hall/EconomyScreensPort.h"
#include "screens/hall/ProgressionScreensPort.h"

namespace screentest {

void ProgressScreenTest::SetUp() {
    ScreenTest::SetUp();
    SetClock(game::DateTime::FromCivil(2026, 1, 28, 10));
    game::Port<game::EconomyScreens>::Install(std::make_shared<game::EconomyScreensPort>());
    game::Port<game::ProgressionScreens>::Install(std::make_shared<game::ProgressionScreensPort>());
    game::GameConfig::Current().StartupAd = false;
}

void ProgressScreenTest::TearDown() {
    ScreenTest::TearDown();
}

void ProgressScreenTest::SetClock(const game::DateTime& local) {
    // Takes the zone offset off the local time and passes it separately: 10:00 local becomes 02:00
    // plus eight hours.
    platform::DeviceClock::SetFake(local.Milliseconds() - kZoneMs, kZoneMs);
}

void ProgressScreenTest::AdvanceSeconds(int64_t seconds) {
    platform::DeviceClock::Advance(seconds * game::DateTime::kMsPerSecond);
}

void ProgressScreenTest::TapOn(const platform::ScreenElement& element) {
    // The rectangle dates from the snapshot, so an element that has moved since is tapped at its
    // old place.
    const platform::UiRect& rect = element.rect;
    platform::EventSystem::Current()->Tap({(rect.xMin + rect.xMax) / 2, (rect.yMin + rect.yMax) / 2});
    Step();
}

std::vector<std::string> ProgressScreenTest::Texts(const std::string& suffix) {
    std::vector<std::string> texts;
    for (auto& element : Seen(suffix))
        if (element.kind == "Text") texts.push_back(element.text);
    return texts;
}

bool ProgressScreenTest::Toasted(const std::string& text) {
    // Looks in the run's record first, then on screen, because a toast may reach only one of them.
    const auto& shown = run().toasts->shown;
    if (std::find(shown.begin(), shown.end(), text) != shown.end()) return true;
    for (auto& element : platform::ScreenSnapshot::Take())
        if (element.text == text) return true;
    return false;
}

}  // namespace screentest
