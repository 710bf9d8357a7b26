/*
 * Opens the equipment page for the tests and finds what is drawn on it. Lookups read a fresh
 * snapshot on each call, so a path from CellIn should be taken again after cells move.
 */
#include "screens/equipment/EquipScreenFixture.h"

#include <regex>

#include "framework/core/Port.h"
#include "platform/ui/EventSystem.h"
#include "screens/equipment/PropTips.h"
#include "screens/hall/ProgressionScreensPort.h"

namespace screentest {

void EquipScreenTest::SetUp() {
    ScreenTest::SetUp();
    game::Port<game::ProgressionScreens>::Install(std::make_shared<game::ProgressionScreensPort>());
}

void EquipScreenTest::TearDown() {
    ScreenTest::TearDown();
}

std::shared_ptr<game::EquipUI> EquipScreenTest::Open() {
    equip().ShowEquipUI(true).Forget();
    auto screen = Showing<game::EquipUI>();
    Run(0.3f);  // the hero model comes up after 0.2 s
    return screen;
}

std::string EquipScreenTest::CellIn(const std::string& dropCell) {
    // For Bag(1) the path must end in "empty1/SlotCell" plus digits; the slash keeps empty10 from
    // matching. The name goes into the pattern unescaped, so it must hold no special regex
    // characters.
    const std::regex cell(".*" + dropCell + "/SlotCell[0-9]+$");
    for (const auto& element : platform::ScreenSnapshot::Take())
        if (std::regex_match(element.path, cell)) return element.path;
    return "";
}

bool EquipScreenTest::TextShown(const std::string& text) {
    for (const auto& element : platform::ScreenSnapshot::Take())
        if (element.text == text) return true;
    return false;
}

void EquipScreenTest::Drag(const std::string& from, const std::string& to) {
    auto centre = [](const std::string& suffix) {
        auto seen = Seen(suffix);
        EXPECT_FALSE(seen.empty()) << suffix << " is not on screen";
        // EXPECT does not leave the lambda, and back() on an empty list is undefined, so a missing
        // element yields a default point.
        if (seen.empty()) return platform::Vector2{};
        const platform::UiRect& rect = seen.back().rect;
        return platform::Vector2{(rect.xMin + rect.xMax) / 2, (rect.yMin + rect.yMax) / 2};
    };
    platform::EventSystem::Current()->DragTo(centre(from), centre(to));
    Step();
}

}  // namespace screentest
