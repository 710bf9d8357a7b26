/*
 * Turns the flat list of drawn elements into what a console player reads and names. Building a
 * view starts at the last full-screen blocker, groups elements by screen in drawing order, folds
 * texts, marks and stars into the control or marked image they lie below, then numbers the groups
 * from the topmost down. The lookups search the finished view, and the printer shows runs of equal
 * cells as tables. Pointers handed out lead into the view and last only as long as its items do.
 */
#include "console/ConsoleView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "console/ConsoleNames.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {
constexpr int kMaxIndent = 8;

int DepthOf(const std::string& path) { return static_cast<int>(std::count(path.begin(), path.end(), '/')); }

// The slash check keeps "A/Bag2" from counting as below "A/Bag"; a path is not below itself.
bool Below(const std::string& path, const std::string& ancestor) {
    return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 &&
           path[ancestor.size()] == '/';
}

// A tap-catching image or button over the whole screen (a dimmer): what is drawn before it cannot
// be reached.
bool Blocks(const platform::ScreenElement& e, float width, float height) {
    return e.kind != "Text" && e.raycastTarget && e.rect.xMin <= 0 && e.rect.yMin <= 0 && e.rect.xMax >= width &&
           e.rect.yMax >= height;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string ParentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// Star rows are drawn as five images of which the first few are shown.
constexpr int kStarRow = 5;

std::string Stars(int shown) {
    std::string row;
    for (int i = 0; i < std::max(shown, kStarRow); ++i) row += i < shown ? "\u2605" : "\u2606";
    return row;
}

// A star of a row: an image named "Star..." ending with its place in the row.
bool IsStar(const platform::ScreenElement& e) {
    const std::string name = NameOf(e.path);
    return !IsControl(e) && e.kind != "Text" && StartsWith(name, "Star") && std::isdigit(static_cast<unsigned char>(name.back()));
}

// What an image tells the player, from its object's name or its sprite; empty for decoration.
std::string MarkOf(const platform::ScreenElement& e) {
    if (IsControl(e) || e.kind == "Text") return {};
    const std::string name = NameOf(e.path), sprite = Lower(e.sprite);
    // A word of the name: "Lock", "Tab_Focus0", "lockIcon" (but not "Block").
    auto named = [&](const char* word) {
        std::string upper = word;
        upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[0])));
        return name.find(upper) != std::string::npos || StartsWith(name, word);
    };
    if (named("lock")) return "locked";
    if (named("focus")) return "focus";
    if (named("select")) return "selected";
    // The part after the last underscore names the frame: "UI_Frame_Gold" gives "frame gold".
    // Without an underscore rfind gives npos, npos + 1 is 0, and the whole sprite name stays.
    if (sprite.find("frame") != std::string::npos) return "frame " + sprite.substr(sprite.rfind('_') + 1);
    if (!e.sprite.empty()) return "icon " + e.sprite;
    return {};
}

// Padding both sides with spaces compares whole marks, so "icon A" is still added beside "icon
// AB", while a second "locked" is not.
void AddMark(ConsoleItem& item, const std::string& mark) {
    if ((" " + item.marks + " ").find(" " + mark + " ") == std::string::npos)
        item.marks += item.marks.empty() ? mark : " " + mark;
}

// An item that takes the texts and marks drawn below it: a control, or an image listed for its mark.
bool Holds(const ConsoleItem& item) { return IsControl(item.element) || !item.marks.empty(); }

// What an item shows, after its id and kind.
std::string Details(const ConsoleItem& item) {
    const auto& e = item.element;
    std::string line;
    if (!item.label.empty()) line += " " + Quoted(item.label);
    else if (const std::string name = NameLabel(item); !name.empty()) line += " <" + name + ">";
    if (!item.named.empty()) line += " " + item.named;
    if (!item.state.empty()) line += " " + item.state;
    if (item.stars > 0) line += " " + Stars(item.stars);
    if (!item.marks.empty()) line += " " + item.marks;
    if (IsControl(e) && !e.interactable) line += " (disabled)";
    return line;
}

std::string Describe(const ConsoleItem& item) { return item.id + " " + item.element.kind + Details(item); }

// Cells of a grid: four or more sibling controls (or marked images) of one size, in rows (two at
// least, one of them two cells wide at least).
std::size_t GridRun(const std::vector<ConsoleItem>& items, std::size_t first) {
    constexpr float kSameSize = 1.5f;
    constexpr std::size_t kFewestCells = 4;
    const ConsoleItem& head = items[first];
    if (!Holds(head)) return 0;
    const std::string parent = ParentOf(head.element.path);
    std::size_t end = first + 1;
    int rows = 1;
    bool wide = false;  // a row holds two cells or more
    // Size is measured against the first cell, the row against the cell before, so cells have to
    // come row by row. Six cells in 2 rows of 3 give rows = 2 and set wide, so 6 is returned; a
    // column of six leaves wide unset and a single row keeps rows at 1, so both return 0.
    for (; end < items.size(); ++end) {
        const auto& r = items[end].element.rect;
        if (!Holds(items[end]) || ParentOf(items[end].element.path) != parent ||
            std::abs(r.Width() - head.element.rect.Width()) > kSameSize ||
            std::abs(r.Height() - head.element.rect.Height()) > kSameSize)
            break;
        if (std::abs(r.yMin - items[end - 1].element.rect.yMin) > kSameSize) ++rows;
        else wide = true;
    }
    return end - first >= kFewestCells && rows >= 2 && wide ? end - first : 0;
}

// A grid's cells as a table, a row of cells a line: "| E4 <empty0> | E5 \"3\" locked |".
std::string Table(const std::vector<ConsoleItem>& cells, const std::string& indent) {
    std::string text, row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0 && std::abs(cells[i].element.rect.yMin - cells[i - 1].element.rect.yMin) > 1.5f) {
            text += indent + row + "|\n";
            row.clear();
        }
        row += "| " + ItemText(cells[i]) + " ";
    }
    return text + indent + row + "|\n";
}

// The bar of page buttons: the most sibling controls lying along the bottom of the screen, three
// at least, left to right.
std::vector<std::string> PageBar(const std::vector<ConsoleItem>& items, float screenHeight, int& page) {
    constexpr float kBottom = 0.15f;
    constexpr std::size_t kFewest = 3;
    std::map<std::string, std::vector<const ConsoleItem*>> rows;
    for (const auto& item : items)
        if (IsControl(item.element) && (item.element.rect.yMin + item.element.rect.yMax) / 2 < kBottom * screenHeight)
            rows[ParentOf(item.element.path)].push_back(&item);
    std::vector<const ConsoleItem*> bar;
    for (auto& [parent, row] : rows)
        if (row.size() >= kFewest && row.size() > bar.size()) bar = row;
    std::stable_sort(bar.begin(), bar.end(),
                     [](const ConsoleItem* a, const ConsoleItem* b) { return a->element.rect.xMin < b->element.rect.xMin; });
    std::vector<std::string> ids;
    // Stays -1 when no button of the bar is in the highlighted state; else it is that button's
    // place from the left, counted from 0.
    page = -1;
    for (const ConsoleItem* item : bar) {
        if (item->state == "highlighted") page = static_cast<int>(ids.size());
        ids.push_back(item->id);
    }
    return ids;
}

// The sign of next picks the kind of id: 1, 2 give E1, E2 and -1, -2 give T1, T2. It is passed by
// reference, so the count runs on into the next group of that kind. Depths become relative to the
// shallowest item, 3, 4, 5 turning into 0, 1, 2. PageBar comes last because it collects the ids
// set here.
void Number(ConsoleGroup& group, int& next, float screenHeight) {
    int top = kMaxIndent * 4;
    for (const auto& item : group.items) top = std::min(top, item.depth);
    for (auto& item : group.items) {
        item.id = std::string(next < 0 ? "T" : "E") + std::to_string(std::abs(next));
        next += next < 0 ? -1 : 1;
        item.depth = std::min(item.depth - top, kMaxIndent);
    }
    group.bar = PageBar(group.items, screenHeight, group.page);
}
// A point of the dimmer that no element drawn after it covers, searched on a grid from the top
// left; its centre when it is covered all over. Elements covering the whole dimmer do not count.
void FreePoint(ConsoleItem& dimmer, const std::vector<platform::ScreenElement>& screen, std::size_t index) {
    constexpr int kSteps = 16;
    const auto& d = dimmer.element.rect;
    auto covered = [&](float x, float y) {
        for (std::size_t i = index + 1; i < screen.size(); ++i) {
            const auto& r = screen[i].rect;
            const bool whole = r.xMin <= d.xMin && r.yMin <= d.yMin && r.xMax >= d.xMax && r.yMax >= d.yMax;
            if (!whole && x >= r.xMin && x <= r.xMax && y >= r.yMin && y <= r.yMax) return true;
        }
        return false;
    };
    for (int row = 0; row < kSteps; ++row)
        for (int column = 0; column < kSteps; ++column) {
            // The middle of each of 16 by 16 cells: on a dimmer 1600 wide and 800 high from 0, the
            // first point is (50, 775). With none free, the centre set in ConsoleView::Of stays.
            const float x = d.xMin + (column + 0.5f) * d.Width() / kSteps;
            const float y = d.yMax - (row + 0.5f) * d.Height() / kSteps;
            if (!covered(x, y)) {
                dimmer.tapX = x;
                dimmer.tapY = y;
                return;
            }
        }
}
}  // namespace

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// What passes gets T ids from a count of its own, so a toast that comes or goes does not shift the
// E ids of the rest.
bool IsTransient(const platform::ScreenElement& element) {
    return element.floating || ScreenNameOf(element.path) == "Toast" ||
           element.path.find("DynamicCanvas/") != std::string::npos;
}

std::string ItemText(const ConsoleItem& item) { return item.id + Details(item); }

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Gives the name just below the first path part ending in "Canvas": "Root/MainCanvas/Bag/Slot"
// gives "Bag". The last part is not tested, having no slash after it; with no canvas found, the
// first part is the answer.
std::string ScreenNameOf(const std::string& path) {
    for (std::size_t start = 0, end; (end = path.find('/', start)) != std::string::npos; start = end + 1) {
        const std::string_view name(path.data() + start, end - start);
        if (name.size() >= 6 && name.substr(name.size() - 6) == "Canvas")
            return path.substr(end + 1, path.find('/', end + 1) - end - 1);
    }
    return path.substr(0, path.find('/'));
}

// Finds in the scene tree what the path version finds in a path. Walking upwards, a canvas met
// later overwrites the one before, so the outermost wins, just as the first does in a path.
const std::string& ScreenNameOf(const platform::SceneObject& object) {
    const platform::SceneObject *screen = nullptr, *root = &object;
    for (const platform::SceneObject *o = object.Parent(), *below = &object; o; below = o, o = o->Parent()) {
        const std::string& name = o->Name();
        if (name.size() >= 6 && name.compare(name.size() - 6, 6, "Canvas") == 0) screen = below;
        root = o;
    }
    return (screen ? screen : root)->Name();
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Empty unless the control has neither label nor icon. "Button_" is tried before "Button", so
// "Button_Start" gives "Start" and not "_Start"; a name that is just "Button" stays whole, as
// nothing would be left.
std::string NameLabel(const ConsoleItem& item) {
    if (!IsControl(item.element) || !item.label.empty() || item.marks.find("icon ") != std::string::npos) return {};
    std::string name = NameOf(item.element.path);
    for (const char* prefix : {"Button_", "Button", "btn_", "btn", "Btn"})
        if (StartsWith(name, prefix) && name.size() > std::string_view(prefix).size()) {
            name.erase(0, std::string_view(prefix).size());
            break;
        }
    return name;
}

bool IsControl(const platform::ScreenElement& element) {
    return element.kind != "Image" && element.kind != "Text" && element.kind != "RawImage";
}

namespace {
// A rich-text tag the UI's text draws as style rather than as text: <b>, <i>, <size=..>,
// <color=..>, <material=..>, <quad ..> and their closers. Other angle brackets are text ("<祈福>").
bool IsStyleTag(std::string_view tag) {
    if (StartsWith(tag, "/")) tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find_first_of("= "));
    for (const char* known : {"b", "i", "size", "color", "material", "quad"})
        if (name == known) return true;
    return false;
}
}  // namespace

// Gives the text on one line, line breaks becoming spaces. A < that opens no known tag is copied
// alone and reading goes on right after it, so a style tag further on is still found. Colours stay
// visible: an opening tag color=#f00 leaves [#f00] and its closer [/].
std::string PlainText(std::string_view marked) {
    std::string plain;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        std::size_t close = marked[i] == '<' ? marked.find('>', i) : std::string_view::npos;
        if (close != std::string_view::npos && !IsStyleTag(marked.substr(i + 1, close - i - 1)))
            close = std::string_view::npos;
        if (close == std::string_view::npos) {
            plain += marked[i] == '\n' ? ' ' : marked[i];
            continue;
        }
        const std::string_view tag = marked.substr(i + 1, close - i - 1);
        if (tag.rfind("color=", 0) == 0) plain += "[" + std::string(tag.substr(6)) + "]";
        else if (tag == "/color") plain += "[/]";
        i = close;
    }
    return plain;
}

ConsoleView ConsoleView::Of(const std::vector<platform::ScreenElement>& screen, float screenWidth,
                            float screenHeight, const std::map<std::string, std::string>& states) {
    std::size_t first = 0;
    for (std::size_t i = 0; i < screen.size(); ++i)
        if (Blocks(screen[i], screenWidth, screenHeight)) first = i;

    std::vector<ConsoleGroup> drawOrder;
    for (std::size_t i = first; i < screen.size(); ++i) {
        const auto& e = screen[i];
        const std::string root = ScreenNameOf(e.path);
        // Only the latest group is looked at, so a screen whose drawing is interrupted by
        // another's gets two groups of one name, which keeps the drawing order.
        if (drawOrder.empty() || drawOrder.back().name != root) drawOrder.push_back({root, {}, {}, -1});
        auto& items = drawOrder.back().items;
        // Texts and images inside a listed control (or an image listed for what it shows) belong to it.
        auto owner = std::find_if(items.rbegin(), items.rend(),
                                  [&](const ConsoleItem& c) { return Holds(c) && Below(e.path, c.element.path); });
        // A button that can be pressed inside another is a control of its own, as a tap reaches it.
        if (owner != items.rend() && e.kind == "Button" && e.interactable && IsControl(owner->element))
            owner = items.rend();
        const std::string text = PlainText(e.text), mark = MarkOf(e),
                          named = e.object ? ConsoleNames::Of(*e.object) : std::string();
        const bool star = IsStar(e);
        // Later stars of a row under no holder are counted into the item the first one made: three
        // siblings leave one item with stars at 3. Only an item without marks is extended.
        if (star && owner == items.rend() && !items.empty() && items.back().marks.empty() && items.back().stars > 0 &&
            ParentOf(items.back().element.path) == ParentOf(e.path)) {
            ++items.back().stars;
            continue;
        }
        // Texts join in drawing order, "Lv" and "5" making "Lv 5", and the first name found is
        // kept. The element ends here even when it adds nothing, so it gets no id.
        if (owner != items.rend()) {
            if (!text.empty()) owner->label += owner->label.empty() ? text : " " + text;
            if (!mark.empty()) AddMark(*owner, mark);
            if (owner->named.empty()) owner->named = named;
            owner->stars += star ? 1 : 0;
            continue;
        }
        if (!IsControl(e) && text.empty() && mark.empty() && !star) continue;
        const auto state = states.find(e.path);
        const bool dimmer = Blocks(e, screenWidth, screenHeight);
        // The tap point starts as the centre; FreePoint, which edits the item in the list, may
        // move it for a dimmer.
        items.push_back({"", e, text, DepthOf(e.path), state == states.end() ? std::string() : state->second,
                         star ? 1 : 0, mark, dimmer, named, (e.rect.xMin + e.rect.xMax) / 2,
                         (e.rect.yMin + e.rect.yMax) / 2});
        if (dimmer) FreePoint(items.back(), screen, i);
    }

    ConsoleView view;
    int next = 1, transient = -1;
    // Goes backwards through the drawing order, so the topmost group gets the lowest ids and comes
    // first in groups. Empty groups use up no number. The first item decides between E and T ids
    // for its whole group. Number has to run before the group is moved away.
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
        if (it->items.empty()) continue;
        Number(*it, IsTransient(it->items.front().element) ? transient : next, screenHeight);
        if (it->name == kAlertScreen && view.alert.items.empty()) view.alert = std::move(*it);
        else view.groups.push_back(std::move(*it));
    }
    return view;
}

// Case is ignored, so "e4" finds E4; null when no item has the id.
const ConsoleItem* ConsoleView::Find(std::string_view id) const {
    const std::string wanted = Lower(id);
    for (const auto& item : alert.items)
        if (Lower(item.id) == wanted) return &item;
    for (const auto& group : groups)
        for (const auto& item : group.items)
            if (Lower(item.id) == wanted) return &item;
    return nullptr;
}

// Items that merely contain the text count only when none equals it: with "Start" and "Restart" on
// screen, "start" finds the first alone and "star" both. An unlabelled control can match by its
// NameLabel, and an exact match may include the angle brackets it is printed in.
std::vector<const ConsoleItem*> ConsoleView::Labelled(std::string_view text) const {
    const std::string wanted = Lower(text);
    std::vector<const ConsoleItem*> exact, holding;
    auto match = [&](const ConsoleItem& item) {
        const std::string name = NameLabel(item);
        const std::string label = Lower(item.label), named = Lower(name);
        if (label == wanted || (!name.empty() && (named == wanted || "<" + named + ">" == wanted)))
            exact.push_back(&item);
        else if ((!label.empty() && label.find(wanted) != std::string::npos) ||
                 (!name.empty() && named.find(wanted) != std::string::npos))
            holding.push_back(&item);
    };
    for (const auto& item : alert.items) match(item);
    for (const auto& group : groups)
        for (const auto& item : group.items) match(item);
    auto& found = exact.empty() ? holding : exact;
    // As soon as one control is among the hits, texts and images are dropped, so a caption worded
    // like a button does not make the text ambiguous.
    if (std::any_of(found.begin(), found.end(), [](const ConsoleItem* item) { return IsControl(item->element); }))
        std::erase_if(found, [](const ConsoleItem* item) { return !IsControl(item->element); });
    return found;
}

std::vector<std::string> ConsoleView::Pressable() const {
    std::vector<std::string> ids;
    auto add = [&ids](const ConsoleGroup& group) {
        for (const auto& item : group.items)
            if (IsControl(item.element) && item.element.interactable) ids.push_back(item.id);
    };
    add(alert);
    for (const auto& group : groups) add(group);
    return ids;
}

// Groups run from the topmost down, so the bar of the upper screen wins; null when no group has
// one.
const ConsoleGroup* ConsoleView::Paged() const {
    for (const auto& group : groups)
        if (!group.bar.empty()) return &group;
    return nullptr;
}

std::string ConsoleView::Text() const {
    std::string text;
    for (const auto& group : groups) {
        text += "== " + group.name;
        // A page of 0 or more means the bar holds at least three ids, so size() - 1 cannot wrap;
        // page 2 of five prints "page 2 (0-4)".
        if (group.page >= 0) text += " page " + std::to_string(group.page) + " (0-" + std::to_string(group.bar.size() - 1) + ")";
        text += " ==\n";
        for (std::size_t i = 0; i < group.items.size();) {
            const auto& item = group.items[i];
            const std::string indent(2 + 2 * item.depth, ' ');
            // Ids in a group follow one another, so the first and the last name the whole run. A
            // result of 0 falls through to printing the single item.
            if (const std::size_t cells = GridRun(group.items, i)) {
                const std::vector<ConsoleItem> run(group.items.begin() + i, group.items.begin() + i + cells);
                text += indent + "grid " + run.front().id + "-" + run.back().id + "\n" + Table(run, indent);
                i += cells;
                continue;
            }
            text += indent + Describe(item) + "\n";
            ++i;
        }
    }
    return text;
}

}  // namespace game
