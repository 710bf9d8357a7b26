/*
 * Checks how a view of screen elements is drawn on a grid of terminal cells and how a cell leads
 * back to an element. Views are built by hand on a 720 by 1280 screen, FrameOf adds notes, status
 * and command, and Compose lays the frame out for a given number of columns and rows. The tests
 * then read the result as plain text, as coloured spans or as clickable spots. Text is measured in
 * cells, not bytes, because wide characters take two.
 */
#include <gtest/gtest.h>

#include "console/ConsoleLayout.h"
#include "console/ConsoleTerminal.h"

using game::ConsoleLayout;
using game::FitText;
using game::TextWidth;

namespace {
constexpr float kWidth = 720, kHeight = 1280;  // a portrait screen

// The fields are filled by position, so their order has to follow ScreenElement. The last flag is
// set only for the kind "Button".
platform::ScreenElement Element(std::string path, std::string kind, platform::UiRect rect, std::string text = "") {
    return {std::move(path), std::move(kind), rect, std::move(text), "", {}, true, kind == "Button"};
}

// A view of one button in the upper left quarter of the screen and a text at the bottom.
game::ConsoleView View() {
    // y grows upwards: 1000 to 1100 of 1280 is near the top and 0 to 60 at the bottom. The Text
    // below the button's path becomes the button's label and gets no id of its own.
    return game::ConsoleView::Of({Element("Hall/Start", "Button", {40, 1000, 300, 1100}),
                                  Element("Hall/Start/Label", "Text", {40, 1000, 300, 1100}, "Start"),
                                  Element("Hall/Footer", "Text", {0, 0, 720, 60}, "v1.0")},
                                 kWidth, kHeight);
}

ConsoleLayout::Frame FrameOf(const game::ConsoleView& view, std::vector<std::string> notes = {},
                             std::string status = "", std::string command = "") {
    ConsoleLayout::Frame frame;
    // The frame keeps a pointer, so the view must outlive it; every caller passes a named view.
    frame.view = &view;
    frame.screenWidth = kWidth;
    frame.screenHeight = kHeight;
    frame.notes = std::move(notes);
    frame.status = std::move(status);
    frame.command = std::move(command);
    return frame;
}

// Every row of the screen takes exactly the terminal's width.
void ExpectRowsFit(const ConsoleLayout::Screen& screen, int columns, int rows) {
    // A failure here leaves only this helper, and the calling test carries on.
    ASSERT_EQ(screen.rows.size(), static_cast<std::size_t>(rows));
    for (const auto& text : screen.Texts()) EXPECT_EQ(TextWidth(text), columns) << text;
}

// Gives the first row that contains the text, or -1. Rows from below onwards are not searched; the
// default is larger than any screen, so it sets no limit.
int RowOf(const std::vector<std::string>& texts, const std::string& wanted, int below = 1 << 30) {
    for (int r = 0; r < static_cast<int>(texts.size()) && r < below; ++r)
        if (texts[r].find(wanted) != std::string::npos) return r;
    return -1;
}
}  // namespace

TEST(ConsoleTextTest, WidthsCountWideCharactersTwiceAndMarksNever) {
    struct Case {
        const char* text;
        int width;
    };
    // "E5 战斗 ★" adds up as 3 + 4 + 1 + 1 = 9: two wide characters count 2 each, the star 1. A tab
    // and a combining accent add nothing, and an invalid byte counts as 1.
    for (const Case& c : {Case{"Start", 5}, Case{"登录", 4}, Case{"《隐私协议》，", 14}, Case{"★★★☆☆", 5},
                          Case{"\U0001F512", 2}, Case{"E5 战斗 ★", 9}, Case{"e\u0301", 1}, Case{"a\tb", 2},
                          Case{"\xff", 1}, Case{"", 0}})
        EXPECT_EQ(TextWidth(c.text), c.width) << c.text;
}

TEST(ConsoleTextTest, TruncationCutsBetweenCharactersAndMarksTheCut) {
    struct Case {
        const char* text;
        int columns;
        const char* fitted;
    };
    // The ellipsis needs a column itself. In 6 columns two wide characters and the mark take 5,
    // and a third character would make 7. Text that fits exactly stays whole, and 0 columns leave
    // nothing.
    for (const Case& c : {Case{"我已阅读并同意《隐私协议》", 6, "我已\u2026"}, Case{"我已阅读", 4, "我\u2026"},
                          Case{"我已阅读", 8, "我已阅读"}, Case{"★★★☆☆", 3, "★★\u2026"},
                          Case{"\U0001F512 locked", 4, "\U0001F512 \u2026"}, Case{"\U0001F512", 1, "\u2026"},
                          Case{"abc", 0, ""}, Case{"abc", 3, "abc"}}) {
        EXPECT_EQ(FitText(c.text, c.columns), c.fitted) << c.text << " in " << c.columns;
        // At most, not exactly: a wide character that would straddle the limit is dropped whole,
        // which can leave a column over.
        EXPECT_LE(TextWidth(FitText(c.text, c.columns)), c.columns);
    }
}

TEST(ConsoleLayoutTest, ElementsStandWhereTheyAreAndAClickThereTapsThem) {
    const auto view = View();
    const auto frame = FrameOf(view, {"waiting: ad prompt"}, "frame 1", "tap E1");
    const auto screen = ConsoleLayout::Compose(frame, 100, 30);
    ExpectRowsFit(screen, 100, 30);
    const auto texts = screen.Texts();
    // The last two of the 30 rows hold the status and the command, so the search covers only
    // layout rows 0 to 27.
    const int row = RowOf(texts, "[E1 Start]", 28);
    ASSERT_GE(row, 0) << "the button is not drawn";
    // The button's middle, y 1050, is 230 / 1280 or about 0.18 of the way down, which is near row
    // 5 of 28.
    EXPECT_LT(row, 14) << "the button belongs in the upper half";
    EXPECT_NE(texts[27].find("v1.0"), std::string::npos) << "the footer belongs on the last layout row";
    // rfind with position 0 tests whether the row starts with the text.
    EXPECT_EQ(texts[28].rfind("-- frame 1", 0), 0u);
    EXPECT_EQ(texts[29].rfind("> tap E1", 0), 0u);
    EXPECT_EQ(RowOf(texts, "waiting: ad prompt"), 0) << "the side panel starts at the top";
    EXPECT_GT(RowOf(texts, "E1 Button \"Start\""), 0);

    // Two past the bracket is the 1 of "E1", well inside the label. The byte offset serves as a
    // column only while the text before it is single-byte.
    const int column = static_cast<int>(texts[row].find("[E1 Start]")) + 2;
    EXPECT_EQ(screen.IdAt(column, row), "E1");
    const int listed = RowOf(texts, "E1 Button");
    EXPECT_EQ(screen.IdAt(static_cast<int>(texts[listed].find("E1 Button")), listed), "E1");
    float x = 0, y = 0;
    // The way back: the cell must map to a point inside the button's rectangle. The terminal size
    // has to be the one given to Compose.
    ASSERT_TRUE(ConsoleLayout::PointAt(column, row, 100, 30, kWidth, kHeight, x, y));
    EXPECT_TRUE(x >= 40 && x <= 300 && y >= 1000 && y <= 1100) << x << "," << y;
    EXPECT_FALSE(ConsoleLayout::PointAt(99, row, 100, 30, kWidth, kHeight, x, y)) << "the list pane is no canvas";
}

// Two buttons on the same spot with Chinese labels: both stay whole characters, neither covers the
// other, and the list names both.
TEST(ConsoleLayoutTest, CollidingLabelsAreShiftedOrShortenedButNeverCutIntoBrokenText) {
    const auto view = game::ConsoleView::Of({Element("Hall/Fight", "Button", {40, 1000, 300, 1100}),
                                             Element("Hall/Fight/Label", "Text", {40, 1000, 300, 1100}, "进入战斗关卡"),
                                             Element("Hall/Bless", "Button", {60, 1000, 300, 1100}),
                                             Element("Hall/Bless/Label", "Text", {60, 1000, 300, 1100}, "祈福★★☆"),
                                             Element("Hall/Note", "Text", {50, 1000, 300, 1100}, "《隐私协议》")},
                                            kWidth, kHeight);
    // The larger size has room for the full first label; at the smaller one the test asks only
    // that each button's id is still drawn.
    for (const auto& [columns, rows] : {std::pair{100, 30}, std::pair{60, 16}}) {
        const auto screen = ConsoleLayout::Compose(FrameOf(view), columns, rows);
        ExpectRowsFit(screen, columns, rows);
        const auto texts = screen.Texts();
        // This byte offset is used as a column, which needs row 0 to hold only single-byte text
        // before the bar. The rows with Chinese labels are measured with TextWidth instead.
        const int pane = static_cast<int>(texts[0].find('|'));
        std::string canvas;
        for (int r = 0; r < rows - 2; ++r) canvas += texts[r].substr(0, texts[r].find('|')) + "\n";
        if (columns == 100) {
            EXPECT_NE(canvas.find("[E1 进入战斗关卡]"), std::string::npos) << canvas;
        }
        EXPECT_NE(canvas.find("[E1 "), std::string::npos) << canvas;
        EXPECT_NE(canvas.find("[E2 "), std::string::npos) << canvas;
        // These three bytes are U+FFFD in UTF-8, the replacement character for undecodable text.
        EXPECT_EQ(canvas.find("\xEF\xBF\xBD"), std::string::npos) << "no broken character: " << canvas;
        for (int r = 0; r < rows - 2; ++r)
            EXPECT_EQ(TextWidth(texts[r].substr(0, texts[r].find('|'))), pane) << "the separator stays put";
        for (const auto& spot : screen.spots)
            for (const auto& other : screen.spots) {
                // Compares spots that share a row and start left of the bar. Ranges are half-open,
                // so a spot at column 3 of width 5 allows the next to start at 8.
                if (&spot == &other || spot.row != other.row || spot.column >= pane) continue;
                EXPECT_TRUE(spot.column + spot.width <= other.column || other.column + other.width <= spot.column)
                    << spot.id << " covers " << other.id;
            }
        for (const char* listed : {"E1 Button \"进入战斗关卡\"", "E2 Button \"祈福★★☆\"", "E3 Text \"《隐私协议》\""})
            EXPECT_GE(RowOf(texts, listed), 0) << listed;
    }
}

TEST(ConsoleLayoutTest, EveryTerminalSizeIsFilledAndTooSmallOnesGetAMessageThatFits) {
    const auto view = View();
    const auto frame = FrameOf(view, {"toasts: \"战斗开启~\""}, "frame 1");
    // 60 by 16 is the smallest size that still gets the layout.
    for (const auto& [columns, rows] : {std::pair{160, 50}, std::pair{100, 30}, std::pair{60, 16}, std::pair{200, 60}})
        ExpectRowsFit(ConsoleLayout::Compose(frame, columns, rows), columns, rows);

    // One column short of the minimum is enough to replace the whole layout with the message.
    const auto small = ConsoleLayout::Compose(frame, 59, 30).Texts();
    EXPECT_EQ(small[0].rfind("Terminal too small (59x30): need 60x16", 0), 0u);
    for (std::size_t r = 1; r < small.size(); ++r) EXPECT_EQ(small[r], std::string(59, ' '));
    const auto tiny = ConsoleLayout::Compose(frame, 20, 5);
    ExpectRowsFit(tiny, 20, 5);
    std::string message;
    // The message wraps over several short rows, so they are trimmed and joined with spaces. For a
    // blank row npos + 1 wraps to 0, which adds no text.
    for (const auto& text : tiny.Texts()) message += text.substr(0, text.find_last_not_of(' ') + 1) + " ";
    EXPECT_NE(message.find("Terminal too small (20x5): need 60x16"), std::string::npos) << message;
    float x = 0, y = 0;
    EXPECT_FALSE(ConsoleLayout::PointAt(1, 1, 59, 30, kWidth, kHeight, x, y));
}

TEST(ConsoleLayoutTest, ColourTagsAndMarksAreDrawnInColourOrShownAsBrackets) {
    const auto view = game::ConsoleView::Of({Element("Bag/Gold", "Text", {0, 600, 300, 700}, "<color=red>5</color> 金币")},
                                            kWidth, kHeight);
    auto frame = FrameOf(view, {"E9 Button \"剑\" frame purple locked"});
    const auto plain = ConsoleLayout::Compose(frame, 100, 30).Texts();
    EXPECT_GE(RowOf(plain, "[red]5[/] 金币"), 0);

    frame.colour = true;
    const auto coloured = ConsoleLayout::Compose(frame, 100, 30);
    EXPECT_EQ(RowOf(coloured.Texts(), "[red]"), -1) << "no brackets where colours are drawn";
    // Finds the first span whose whole text matches, so the words must be spans of their own. With
    // no match it returns an unset colour.
    auto colourOf = [&](const std::string& text) {
        for (const auto& row : coloured.rows)
            for (const auto& span : row)
                if (span.text == text) return span.style.colour;
        return game::ConsoleColour{};
    };
    EXPECT_EQ(colourOf("5"), game::ColourNamed("red"));
    EXPECT_EQ(colourOf("frame purple"), game::ColourNamed("purple"));
    EXPECT_TRUE(colourOf("locked").Set());
}

TEST(ConsoleLayoutTest, ColoursAreMatchedToTheTerminalsPalette) {
    struct Case {
        const char* name;
        int colours, index;
    };
    // Entries from 16 up in the 256-colour palette form a cube, 16 + 36r + 6g + b, with the levels
    // 0, 95, 135, 175, 215 and 255. The blue 128 of #000080 is nearest to 135, step 2, hence 18.
    // An eight-digit value is accepted too.
    for (const Case& c : {Case{"red", 8, 1}, Case{"red", 256, 9}, Case{"green", 8, 2}, Case{"green", 256, 28},
                          Case{"white", 16, 15}, Case{"#000080", 256, 18}, Case{"#C3C0C0FF", 8, 7}}) {
        EXPECT_EQ(game::ConsoleTerminal::NearestColour(game::ColourNamed(c.name), c.colours), c.index)
            << c.name << " of " << c.colours;
    }
    // Five digits or a word that merely begins with a colour name leave the colour unset.
    EXPECT_FALSE(game::ColourNamed("#12345").Set());
    EXPECT_FALSE(game::ColourNamed("reddish").Set());
}
