#include "console/ConsoleLayout.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace game {
namespace {
// Terminal cells are about twice as tall as wide.
constexpr float kCellAspect = 2.0f;
constexpr const char* kEllipsis = "\u2026";
// A label is shortened to no fewer columns than this; with less room it is left out of the canvas.
constexpr int kShortestLabel = 5;

// One character as drawn: its bytes (with the combining marks after it) and its columns.
struct Glyph {
    std::string bytes;
    int width = 0;
};

// The text's characters in order; control characters are dropped, combining marks join the
// character before them and an invalid byte is shown as the replacement character.
std::vector<Glyph> Glyphs(std::string_view text) {
    std::vector<Glyph> glyphs;
    const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t code = 0;
        utf8proc_ssize_t length = utf8proc_iterate(data + at, static_cast<utf8proc_ssize_t>(text.size() - at), &code);
        std::string bytes(text.substr(at, length > 0 ? static_cast<std::size_t>(length) : 1));
        if (length <= 0) {
            length = 1;
            code = 0xFFFD;
            bytes = "\uFFFD";
        }
        at += static_cast<std::size_t>(length);
        if (utf8proc_category(code) == UTF8PROC_CATEGORY_CC) continue;
        const int width = utf8proc_charwidth(code);
        if (width == 0 && !glyphs.empty()) glyphs.back().bytes += bytes;
        else if (width > 0) glyphs.push_back({std::move(bytes), width});
    }
    return glyphs;
}

int Width(const ConsoleRow& row) {
    int width = 0;
    for (const auto& span : row) width += TextWidth(span.text);
    return width;
}

// The row cut to `columns`, with "…" in the style of the span it cut.
ConsoleRow Fit(const ConsoleRow& row, int columns) {
    if (columns <= 0) return {};
    if (Width(row) <= columns) return row;
    ConsoleRow fitted;
    int room = columns - 1;
    for (const auto& span : row) {
        if (room < 0) break;
        ConsoleSpan part{"", span.style};
        for (const Glyph& glyph : Glyphs(span.text)) {
            if (glyph.width > room) {
                room = -1;
                break;
            }
            part.text += glyph.bytes;
            room -= glyph.width;
        }
        if (room < 0) part.text += kEllipsis;
        fitted.push_back(std::move(part));
    }
    return fitted;
}

// The terminal's cells: each holds a character, a wide one its first cell followed by a tail.
class Grid {
public:
    Grid(int columns, int rows)
        : columns_(std::max(columns, 0)), cells_(static_cast<std::size_t>(std::max(rows, 0)),
                                                 std::vector<Cell>(static_cast<std::size_t>(columns_))) {}

    int Rows() const { return static_cast<int>(cells_.size()); }

    // Draws the row of spans from the column, cut (with "…") where it would pass `end`.
    void Put(int row, int column, const ConsoleRow& spans, int end) {
        if (row < 0 || row >= Rows() || column < 0) return;
        end = std::min(end, columns_);
        for (const auto& span : Fit(spans, end - column))
            for (const Glyph& glyph : Glyphs(span.text)) {
                if (column + glyph.width > end) return;
                Set(cells_[row], column, glyph, span.style);
                column += glyph.width;
            }
    }
    void Put(int row, int column, const std::string& text, int end) { Put(row, column, {{text, {}}}, end); }

    ConsoleRow Row(int row) const {
        ConsoleRow spans;
        for (const Cell& cell : cells_[row]) {
            if (cell.tail) continue;
            if (spans.empty() || !(spans.back().style == cell.style)) spans.push_back({"", cell.style});
            spans.back().text += cell.bytes;
        }
        return spans;
    }

private:
    struct Cell {
        std::string bytes = " ";
        ConsoleStyle style;
        bool tail = false;  // the second cell of a wide character
    };

    // Puts the character at the column; a wide character it breaks into is replaced by a space.
    static void Set(std::vector<Cell>& line, int column, const Glyph& glyph, const ConsoleStyle& style) {
        const int last = column + glyph.width - 1;
        if (line[column].tail) line[column - 1] = {};
        if (last + 1 < static_cast<int>(line.size()) && line[last + 1].tail) line[last + 1] = {};
        line[column] = {glyph.bytes, style, false};
        for (int c = column + 1; c <= last; ++c) line[c] = {"", style, true};
    }

    int columns_;
    std::vector<std::vector<Cell>> cells_;
};

struct Pane {
    int width = 0, height = 0;
};

// The layout pane: the canvas's shape in cells, as tall as the terminal allows and at most half its width.
Pane LayoutPane(int columns, int rows, float screenWidth, float screenHeight) {
    const int height = rows - 2;
    const int width = std::clamp(static_cast<int>(height * kCellAspect * screenWidth / screenHeight), 8, columns / 2);
    return {width, height};
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// The mark words of the element list that are drawn in colour: quality frames in their colour,
// locks red, focus and selection cyan, disabled dim.
const ConsoleColour kLockColour{220, 50, 50}, kFocusColour{0, 200, 220};

// The text as spans: with `colour`, [red]...[/] as coloured text and the mark words coloured; else
// the text as it stands.
ConsoleRow Styled(std::string_view text, bool colour, ConsoleStyle base = {}) {
    if (!colour) return {{std::string(text), base}};
    ConsoleRow row{{"", base}};
    std::vector<ConsoleStyle> styles{base};
    auto add = [&](std::string_view part, const ConsoleStyle& style) {
        if (!(row.back().style == style)) row.push_back({"", style});
        row.back().text += part;
    };
    auto word = [&](std::size_t at, std::string_view mark) {
        return StartsWith(text.substr(at), mark) && (at == 0 || text[at - 1] == ' ');
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t close = text[i] == '[' ? text.find(']', i) : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view name = text.substr(i + 1, close - i - 1);
            if (name == "/" && styles.size() > 1) {
                styles.pop_back();
                i = close + 1;
                continue;
            }
            if (const ConsoleColour named = ColourNamed(name); named.Set()) {
                ConsoleStyle style = styles.back();
                style.colour = named;
                styles.push_back(style);
                i = close + 1;
                continue;
            }
        }
        ConsoleStyle marked = styles.back();
        std::string_view mark;
        if (word(i, "frame ")) {
            const std::string_view rest = text.substr(i + 6);
            const std::string_view name = rest.substr(0, rest.find(' '));
            marked.colour = ColourNamed(name);
            if (marked.colour.Set()) mark = text.substr(i, 6 + name.size());
        } else if (word(i, "locked")) {
            marked.colour = kLockColour;
            mark = "locked";
        } else if (word(i, "focus") || word(i, "selected") || word(i, "highlighted")) {
            marked.colour = kFocusColour;
            mark = text.substr(i, text.substr(i).find_first_of(" )"));
        } else if (word(i, "(disabled)")) {
            marked.dim = true;
            mark = "(disabled)";
        }
        if (!mark.empty()) {
            add(mark, marked);
            i += mark.size();
            continue;
        }
        add(text.substr(i, 1), styles.back());
        ++i;
    }
    return row;
}

// What the canvas shows of an element: a control as [E5 label], in its quality frame's colour and
// dim when disabled; a text as it reads.
ConsoleRow Shown(const ConsoleItem& item, bool colour, bool highlighted) {
    ConsoleStyle style;
    style.reverse = highlighted;
    if (!IsControl(item.element)) return Styled(item.label, colour, style);
    if (colour) {
        auto marked = [&item](const char* mark) { return item.marks.find(mark) != std::string::npos; };
        if (const auto frame = item.marks.find("frame "); frame != std::string::npos)
            style.colour = ColourNamed(item.marks.substr(frame + 6, item.marks.find(' ', frame + 6) - frame - 6));
        else if (marked("locked")) style.colour = kLockColour;
        else if (marked("focus") || marked("selected") || item.state == "highlighted") style.colour = kFocusColour;
        style.dim = !item.element.interactable;
    }
    const std::string name = item.label.empty() ? NameLabel(item) : item.label;
    ConsoleRow row{{"[" + item.id + (name.empty() ? "" : " "), style}};
    for (auto& span : Styled(name, colour, style)) row.push_back(std::move(span));
    row.push_back({"]", style});
    return row;
}

// Labels on the canvas, placed so that none covers another: where the element stands, else
// shifted along its row or to a row next to it, else shortened into the widest free room near it,
// else left out of the canvas (the element list still lists it).
class Canvas {
public:
    Canvas(Grid& grid, ConsoleLayout::Screen& screen, Pane pane)
        : grid_(grid), screen_(screen), pane_(pane),
          taken_(static_cast<std::size_t>(pane.height), std::vector<bool>(static_cast<std::size_t>(pane.width))) {}

    // A control's label may move two rows from its own (it must stay clickable); a text's one, so
    // that it stays beside what it tells of.
    void Place(const ConsoleRow& label, int row, int column, const std::string& id) {
        const int width = Width(label);
        for (const int step : {0, 1, -1, 2, -2}) {
            if (std::abs(step) > 1 && id.empty()) return;
            const int r = row + step;
            if (r < 0 || r >= pane_.height) continue;
            if (const int c = FreeAt(r, column, width); c >= 0) return Draw(label, r, c, width, id);
            if (std::abs(step) > 1) continue;
            if (const auto [c, room] = Room(r, column, width); c >= 0) return Draw(Fit(label, room), r, c, room, id);
        }
    }

private:
    // The column nearest `want`, at most a label's width away, where the label fits on free cells
    // with a free gap on each side; -1 when none.
    int FreeAt(int row, int want, int width) const {
        int best = -1;
        for (int c = std::max(want - width, 0); c + width <= pane_.width && c <= want + width; ++c) {
            bool free = true;
            for (int k = std::max(c - 1, 0); k < std::min(c + width + 1, pane_.width) && free; ++k) free = !taken_[row][k];
            if (free && (best < 0 || std::abs(c - want) < std::abs(best - want))) best = c;
        }
        return best;
    }

    // The free run of the row nearest `want` (within a label's width) that takes the label
    // shortened to some columns, and those columns; {-1, 0} when there is none.
    std::pair<int, int> Room(int row, int want, int width) const {
        std::pair<int, int> best{-1, 0};
        for (int begin = 0; begin < pane_.width;) {
            int end = begin;
            while (end < pane_.width && !taken_[row][end]) ++end;
            // A free column is kept as a gap on each side next to another label.
            const int first = begin + (begin > 0 ? 1 : 0), last = end - (end < pane_.width ? 1 : 0);
            const int room = std::min(last - first, width);
            const int at = std::clamp(want, first, std::max(last - room, first));
            if (room >= kShortestLabel && std::abs(at - want) <= width &&
                (best.first < 0 || std::abs(at - want) < std::abs(best.first - want)))
                best = {at, room};
            begin = end + 1;
        }
        return best;
    }

    void Draw(const ConsoleRow& label, int row, int column, int width, const std::string& id) {
        grid_.Put(row, column, label, pane_.width);
        for (int k = column; k < std::min(column + width, pane_.width); ++k) taken_[row][k] = true;
        if (!id.empty()) screen_.spots.push_back({row, column, width, id});
    }

    Grid& grid_;
    ConsoleLayout::Screen& screen_;
    Pane pane_;
    std::vector<std::vector<bool>> taken_;
};

// The items in the order their labels take the canvas: the alert first (it is drawn over the
// screens), then the screens topmost first; on each, its controls before its texts, in tree order.
std::vector<const ConsoleItem*> PlacingOrder(const ConsoleView& view) {
    std::vector<const ConsoleItem*> order;
    auto add = [&order](const ConsoleGroup& group) {
        for (const bool controls : {true, false})
            for (const auto& item : group.items)
                if (IsControl(item.element) == controls) order.push_back(&item);
    };
    add(view.alert);
    for (const auto& group : view.groups) add(group);
    return order;
}

void DrawCanvas(Grid& grid, ConsoleLayout::Screen& screen, const ConsoleLayout::Frame& frame, Pane pane) {
    const float sx = pane.width / frame.screenWidth, sy = pane.height / frame.screenHeight;
    for (int row = 0; row < pane.height; ++row) grid.Put(row, pane.width, "|", pane.width + 1);
    if (!frame.view) return;
    Canvas canvas(grid, screen, pane);
    for (const ConsoleItem* item : PlacingOrder(*frame.view)) {
        const auto& r = item->element.rect;
        const int row = std::clamp(static_cast<int>((frame.screenHeight - r.yMax + r.Height() / 2) * sy), 0, pane.height - 1);
        const int column = std::clamp(static_cast<int>(r.xMin * sx), 0, pane.width - 1);
        const ConsoleRow label = Shown(*item, frame.colour, item->id == frame.highlighted);
        canvas.Place(label, row, column, IsControl(item->element) ? item->id : std::string());
    }
}

// The ids a line of the element list starts with, and those after each "| " of a table row, with
// their columns in the line.
std::vector<std::pair<int, std::string>> IdsOf(const std::string& line) {
    std::vector<std::pair<int, std::string>> ids;
    auto at = [&](std::size_t start) {
        std::size_t end = start + 1;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
        if (start < line.size() && (line[start] == 'E' || line[start] == 'T') && end > start + 1 &&
            (end == line.size() || line[end] == ' '))
            ids.push_back({TextWidth(line.substr(0, start)), line.substr(start, end - start)});
    };
    at(line.find_first_not_of(' '));
    for (std::size_t bar = line.find("| "); bar != std::string::npos; bar = line.find("| ", bar + 2)) at(bar + 2);
    return ids;
}

// The side panel's band at the top of the right column; lines past it are counted on its last row.
void DrawNotes(Grid& grid, const ConsoleLayout::Frame& frame, int left, int end, int band) {
    const int count = static_cast<int>(frame.notes.size());
    for (int row = 0; row < band && row < count; ++row) {
        const bool more = row == band - 1 && count > band;
        grid.Put(row, left,
                 more ? ConsoleRow{{kEllipsis + std::string(" ") + std::to_string(count - row) + " more lines", {}}}
                      : Styled(frame.notes[row], frame.colour),
                 end);
    }
}

// The element list below the band, scrolled so that the highlighted element shows.
// The element list's lines, each wrapped to the width on lines of its own indent and two more.
std::vector<std::string> Wrapped(const std::vector<std::string>& lines, int width) {
    std::vector<std::string> wrapped;
    for (const auto& line : lines) {
        const std::string indent(line.find_first_not_of(' ') == std::string::npos ? 0 : line.find_first_not_of(' ') + 2, ' ');
        std::string part;
        int used = 0;
        for (const Glyph& glyph : Glyphs(line)) {
            if (used + glyph.width > width && used > static_cast<int>(indent.size())) {
                wrapped.push_back(part);
                part = indent;
                used = static_cast<int>(indent.size());
            }
            part += glyph.bytes;
            used += glyph.width;
        }
        wrapped.push_back(part);
    }
    return wrapped;
}

void DrawList(Grid& grid, ConsoleLayout::Screen& screen, const ConsoleLayout::Frame& frame, int left, int end,
              int top, int bottom) {
    if (!frame.view) return;
    const auto lines = Wrapped(LinesOf(frame.view->Text()), end - left);
    const int room = bottom - top, count = static_cast<int>(lines.size());
    const bool over = count > room;
    const int shown = over ? room - 1 : count;
    int highlighted = -1;
    for (int i = 0; i < count && !frame.highlighted.empty(); ++i)
        for (const auto& [column, id] : IdsOf(lines[i]))
            if (id == frame.highlighted && highlighted < 0) highlighted = i;
    const int first = std::clamp(highlighted - shown + 1, 0, std::max(count - shown, 0));
    for (int i = 0; i < shown; ++i) {
        const std::string& line = lines[first + i];
        ConsoleStyle style;
        style.reverse = first + i == highlighted;
        grid.Put(top + i, left, Styled(line, frame.colour, style), end);
        for (const auto& [column, id] : IdsOf(line))
            if (left + column < end) screen.spots.push_back({top + i, left + column, TextWidth(id), id});
    }
    if (over)
        grid.Put(bottom - 1, left,
                 kEllipsis + std::string(" ") + std::to_string(count - shown) + " more lines" +
                     (first > 0 ? " (" + std::to_string(first) + " above)" : ""),
                 end);
}

// The message of a terminal too small for the layout, its words wrapped to the width.
void TooSmall(Grid& grid, int columns, int rows) {
    const std::string message = "Terminal too small (" + std::to_string(columns) + "x" + std::to_string(rows) +
                                "): need " + std::to_string(ConsoleLayout::kMinColumns) + "x" +
                                std::to_string(ConsoleLayout::kMinRows);
    int row = 0;
    std::string line;
    for (std::size_t start = 0; start < message.size();) {
        std::size_t end = message.find(' ', start);
        if (end == std::string::npos) end = message.size();
        const std::string word = message.substr(start, end - start);
        if (!line.empty() && TextWidth(line) + 1 + TextWidth(word) > columns) {
            grid.Put(row++, 0, line, columns);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    grid.Put(row, 0, line, columns);
}
}  // namespace

int TextWidth(std::string_view text) {
    int width = 0;
    for (const Glyph& glyph : Glyphs(text)) width += glyph.width;
    return width;
}

std::string FitText(std::string_view text, int columns) { return RowText(Fit({{std::string(text), {}}}, columns)); }

std::string RowText(const ConsoleRow& row) {
    std::string text;
    for (const auto& span : row) text += span.text;
    return text;
}

ConsoleColour ColourNamed(std::string_view name) {
    struct Named {
        std::string_view name;
        ConsoleColour colour;
    };
    static constexpr std::array<Named, 22> kNames{{
        {"aqua", {0, 255, 255}},     {"black", {0, 0, 0}},          {"blue", {0, 0, 255}},
        {"brown", {165, 42, 42}},    {"cyan", {0, 255, 255}},       {"darkblue", {0, 0, 160}},
        {"fuchsia", {255, 0, 255}},  {"green", {0, 128, 0}},        {"grey", {128, 128, 128}},
        {"gray", {128, 128, 128}},   {"lightblue", {173, 216, 230}}, {"lime", {0, 255, 0}},
        {"magenta", {255, 0, 255}},  {"maroon", {128, 0, 0}},       {"navy", {0, 0, 128}},
        {"olive", {128, 128, 0}},    {"orange", {255, 165, 0}},     {"purple", {128, 0, 128}},
        {"red", {255, 0, 0}},        {"silver", {192, 192, 192}},   {"white", {255, 255, 255}},
        {"yellow", {255, 255, 0}},
    }};
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& named : kNames)
        if (named.name == lower) return named.colour;
    if (lower.size() != 7 && lower.size() != 9) return {};
    if (lower[0] != '#') return {};
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        const char* begin = lower.data() + 1 + 2 * i;
        auto [end, error] = std::from_chars(begin, begin + 2, parts[i], 16);
        if (error != std::errc() || end != begin + 2) return {};
    }
    return {parts[0], parts[1], parts[2]};
}

std::string ConsoleLayout::Screen::IdAt(int column, int row) const {
    for (const Spot& spot : spots)
        if (spot.row == row && column >= spot.column && column < spot.column + spot.width) return spot.id;
    return {};
}

std::vector<std::string> ConsoleLayout::Screen::Texts() const {
    std::vector<std::string> texts;
    for (const auto& row : rows) texts.push_back(RowText(row));
    return texts;
}

ConsoleLayout::Screen ConsoleLayout::Compose(const Frame& frame, int columns, int rows) {
    Grid grid(columns, rows);
    Screen screen;
    if (columns < kMinColumns || rows < kMinRows) {
        TooSmall(grid, columns, rows);
    } else {
        const Pane pane = LayoutPane(columns, rows, frame.screenWidth, frame.screenHeight);
        DrawCanvas(grid, screen, frame, pane);
        const int left = pane.width + 2;
        // A quarter of the pane, grown to show a battle panel's rows whole, up to half of it.
        const int least = std::clamp(pane.height / 4, 3, 12);
        const int band = std::clamp(static_cast<int>(frame.notes.size()), least, std::max(pane.height / 2, least));
        DrawNotes(grid, frame, left, columns, band);
        grid.Put(band, left, "-- screens " + std::string(static_cast<std::size_t>(std::max(columns - left - 11, 0)), '-'),
                 columns);
        DrawList(grid, screen, frame, left, columns, band + 1, pane.height);
        grid.Put(rows - 2, 0, "-- " + frame.status, columns);
        grid.Put(rows - 1, 0, "> " + frame.command, columns);
    }
    for (int row = 0; row < grid.Rows(); ++row) screen.rows.push_back(grid.Row(row));
    return screen;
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
