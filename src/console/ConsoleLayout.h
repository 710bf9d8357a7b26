#pragma once
#include <string>
#include <vector>

#include "console/ConsoleView.h"

namespace game {

// What a full-screen terminal shows, as lines of text: on the left the portrait canvas scaled to
// the terminal with each listed element placed where it stands (controls as [E5 label]), on the
// right the side panel (toasts, the open alert, combat texts, status bars, held prompts) above the
// element list and, at the bottom, the status line and the command line. A terminal too small for
// that shows only a message saying so.
class ConsoleLayout {
public:
    static constexpr int kMinColumns = 60;
    static constexpr int kMinRows = 16;

    struct Frame {
        const ConsoleView* view = nullptr;
        float screenWidth = 1, screenHeight = 1;
        std::vector<std::string> notes;  // the side panel's lines, above the element list
        std::string status;
        std::string command;  // the command line as typed so far, with its last message
    };

    static std::vector<std::string> Compose(const Frame& frame, int columns, int rows);
    // The screen point (pixels, y up) under a cell of the layout pane; false outside it.
    static bool PointAt(int column, int row, int columns, int rows, float screenWidth, float screenHeight, float& x,
                        float& y);
};

}  // namespace game
