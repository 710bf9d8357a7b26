#include "console/ConsoleLayout.h"

#include <algorithm>

namespace game {
namespace {
// Terminal cells are about twice as tall as wide.
constexpr float kCellAspect = 2.0f;

struct Pane {
    int width = 0, height = 0;
};

// The layout pane: the canvas's shape in cells, as tall as the terminal allows and at most half its width.
Pane LayoutPane(int columns, int rows, float screenWidth, float screenHeight) {
    const int height = rows - 2;
    const int width = std::clamp(static_cast<int>(height * kCellAspect * screenWidth / screenHeight), 8, columns / 2);
    return {width, height};
}

// The longest start of `text` of at most `width` bytes that does not cut a UTF-8 character.
std::string Fit(const std::string& text, int width) {
    if (width <= 0) return {};
    if (static_cast<int>(text.size()) <= width) return text;
    std::size_t end = static_cast<std::size_t>(width);
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void Put(std::string& line, int column, const std::string& text, int width) {
    const std::string fitted = Fit(text, width - column);
    if (column < 0 || fitted.empty()) return;
    line.replace(static_cast<std::size_t>(column), fitted.size(), fitted);
}

std::string Shown(const ConsoleItem& item) {
    if (!IsControl(item.element)) return item.label;
    return "[" + item.id + (item.label.empty() ? "" : " " + item.label) + "]";
}
}  // namespace

std::vector<std::string> ConsoleLayout::Compose(const Frame& frame, int columns, int rows) {
    std::vector<std::string> out(static_cast<std::size_t>(std::max(rows, 0)), std::string(std::max(columns, 0), ' '));
    if (columns < kMinColumns || rows < kMinRows) {
        if (!out.empty())
            Put(out[0], 0, "Terminal too small (" + std::to_string(columns) + "x" + std::to_string(rows) + "): need " +
                               std::to_string(kMinColumns) + "x" + std::to_string(kMinRows),
                columns);
        return out;
    }
    const Pane pane = LayoutPane(columns, rows, frame.screenWidth, frame.screenHeight);
    const float sx = pane.width / frame.screenWidth, sy = pane.height / frame.screenHeight;
    for (int row = 0; row < pane.height; ++row) out[row][pane.width] = '|';
    auto place = [&](const ConsoleGroup& group) {
        for (auto it = group.items.rbegin(); it != group.items.rend(); ++it) {
            const auto& r = it->element.rect;
            const int row = std::clamp(static_cast<int>((frame.screenHeight - r.yMax + r.Height() / 2) * sy), 0,
                                       pane.height - 1);
            const int column = std::clamp(static_cast<int>(r.xMin * sx), 0, pane.width - 1);
            Put(out[row], column, Shown(*it), pane.width);
        }
    };
    if (frame.view) {
        for (const auto& group : frame.view->groups) place(group);
        place(frame.view->alert);  // over the screens, as it is drawn
    }

    // The side panel's notes first, so a long element list cannot push them out of sight.
    std::vector<std::string> side = frame.notes;
    if (frame.view)
        for (auto& line : LinesOf(frame.view->Text())) side.push_back(std::move(line));
    const int left = pane.width + 2;
    for (int row = 0; row < pane.height && row < static_cast<int>(side.size()); ++row)
        Put(out[row], left, side[row], columns);
    Put(out[rows - 2], 0, "-- " + frame.status, columns);
    Put(out[rows - 1], 0, "> " + frame.command, columns);
    return out;
}

bool ConsoleLayout::PointAt(int column, int row, int columns, int rows, float screenWidth, float screenHeight,
                            float& x, float& y) {
    const Pane pane = LayoutPane(columns, rows, screenWidth, screenHeight);
    if (columns < kMinColumns || rows < kMinRows || column >= pane.width || row >= pane.height) return false;
    x = (column + 0.5f) * screenWidth / pane.width;
    y = screenHeight - (row + 0.5f) * screenHeight / pane.height;
    return true;
}

}  // namespace game
