#include <gtest/gtest.h>

#include "console/ConsoleLayout.h"

using game::ConsoleLayout;

namespace {
constexpr float kWidth = 720, kHeight = 1280;  // a portrait screen

// A view of one button in the upper left quarter of the screen and a text at the bottom.
game::ConsoleView View() {
    return game::ConsoleView::Of({{"Hall/Start", "Button", {40, 1000, 300, 1100}, "", "", {}, true, true},
                                  {"Hall/Start/Label", "Text", {40, 1000, 300, 1100}, "Start", "", {}, true, false},
                                  {"Hall/Footer", "Text", {0, 0, 720, 60}, "v1.0", "", {}, true, false}},
                                 kWidth, kHeight);
}
}  // namespace

TEST(ConsoleLayoutTest, ElementsStandWhereTheyAreAndAClickThereLandsInsideThem) {
    const auto view = View();
    ConsoleLayout::Frame frame{&view, kWidth, kHeight, {"waiting: ad prompt"}, "frame 1", "tap E1"};
    const auto lines = ConsoleLayout::Compose(frame, 100, 30);
    ASSERT_EQ(lines.size(), 30u);
    for (const auto& line : lines) EXPECT_EQ(line.size(), 100u);
    int row = -1;
    for (int r = 0; r < 28; ++r)
        if (lines[r].find("[E1 Start]") != std::string::npos) row = r;
    ASSERT_GE(row, 0) << "the button is not drawn";
    EXPECT_LT(row, 14) << "the button belongs in the upper half";
    EXPECT_NE(lines[27].find("v1.0"), std::string::npos) << "the footer belongs on the last layout row";
    EXPECT_EQ(lines[28].rfind("-- frame 1", 0), 0u);
    EXPECT_EQ(lines[29].rfind("> tap E1", 0), 0u);
    bool listed = false, noted = false;
    for (const auto& line : lines) {
        listed = listed || line.find("E1 Button \"Start\"") != std::string::npos;
        noted = noted || line.find("waiting: ad prompt") != std::string::npos;
    }
    EXPECT_TRUE(listed && noted);

    float x = 0, y = 0;
    const int column = static_cast<int>(lines[row].find("[E1 Start]")) + 2;
    ASSERT_TRUE(ConsoleLayout::PointAt(column, row, 100, 30, kWidth, kHeight, x, y));
    EXPECT_TRUE(x >= 40 && x <= 300 && y >= 1000 && y <= 1100) << x << "," << y;
    EXPECT_FALSE(ConsoleLayout::PointAt(99, row, 100, 30, kWidth, kHeight, x, y)) << "the list pane is no canvas";
}

TEST(ConsoleLayoutTest, ATerminalTooSmallShowsOnlyAMessage) {
    const auto view = View();
    const auto lines = ConsoleLayout::Compose({&view, kWidth, kHeight, {}, "frame 1", ""}, 59, 30);
    EXPECT_EQ(lines[0].rfind("Terminal too small (59x30): need 60x16", 0), 0u);
    for (std::size_t r = 1; r < lines.size(); ++r) EXPECT_EQ(lines[r], std::string(59, ' '));
    float x = 0, y = 0;
    EXPECT_FALSE(ConsoleLayout::PointAt(1, 1, 59, 30, kWidth, kHeight, x, y));
}
