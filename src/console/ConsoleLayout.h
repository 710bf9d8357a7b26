#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "console/ConsoleView.h"

namespace game {

// A colour of the console's drawing, red, green and blue from 0 to 255; unset draws in the
// terminal's own colour.
struct ConsoleColour {
    int r = -1, g = -1, b = -1;
    bool Set() const { return r >= 0; }
    bool operator==(const ConsoleColour&) const = default;
};

// How a run of text is drawn.
struct ConsoleStyle {
    ConsoleColour colour;
    bool reverse = false;  // the highlighted element
    bool dim = false;      // disabled
    bool operator==(const ConsoleStyle&) const = default;
};

struct ConsoleSpan {
    std::string text;
    ConsoleStyle style;
    bool operator==(const ConsoleSpan&) const = default;
};
using ConsoleRow = std::vector<ConsoleSpan>;

// The columns a text takes on a terminal: wide and full-width characters two, combining marks and
// control characters none, any other character one; an invalid byte counts as one character.
int TextWidth(std::string_view text);
// The longest start of `text` that fits in `columns`, never cutting a character, with "…" where it
// was cut.
std::string FitText(std::string_view text, int columns);
// A colour named as a rich-text tag names it ("red", "#C3C0C0", "#C3C0C0FF"); unset when unknown.
ConsoleColour ColourNamed(std::string_view name);
// The row's texts joined, without their styles.
std::string RowText(const ConsoleRow& row);

// What a full-screen terminal shows: on the left the portrait canvas scaled to the terminal with
// each listed element placed where it stands (controls as [E5 label]); on the right the side panel
// (toasts, the open alert, the battle panel and combat log, held prompts) in a band at the top (a
// quarter of the height, grown up to half for a battle panel) and the element list below it; at the bottom the status line and the command line. Every row is
// exactly as wide as the terminal. A terminal too small for that shows only a message saying so.
class ConsoleLayout {
public:
    static constexpr int kMinColumns = 60;
    static constexpr int kMinRows = 16;

    struct Frame {
        const ConsoleView* view = nullptr;
        float screenWidth = 1, screenHeight = 1;
        std::vector<std::string> notes;  // the side panel's lines, above the element list
        std::string status;
        std::string command;      // the command line as typed so far, with its last message
        std::string highlighted;  // the id drawn highlighted, if any
        bool colour = false;      // colour tags drawn as colours; else shown as [red]...[/]
    };

    // A place on the terminal where an element's id is drawn: a click there taps that element.
    struct Spot {
        int row = 0, column = 0, width = 0;
        std::string id;
    };

    struct Screen {
        std::vector<ConsoleRow> rows;
        std::vector<Spot> spots;
        // The id drawn at the cell, or empty.
        std::string IdAt(int column, int row) const;
        std::vector<std::string> Texts() const;
    };

    static Screen Compose(const Frame& frame, int columns, int rows);
    // The screen point (pixels, y up) under a cell of the layout pane; false outside it.
    static bool PointAt(int column, int row, int columns, int rows, float screenWidth, float screenHeight, float& x,
                        float& y);
};

}  // namespace game
