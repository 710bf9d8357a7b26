#include "console/ConsoleView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace game {
namespace {
constexpr int kMaxIndent = 8;

// The screen an element belongs to: the object right under the canvas it is drawn on (the first
// name ending in "Canvas"), or the root object when no canvas is named on its path.
std::string ScreenOf(const std::string& path) {
    for (std::size_t start = 0, end; (end = path.find('/', start)) != std::string::npos; start = end + 1) {
        const std::string_view name(path.data() + start, end - start);
        if (name.size() >= 6 && name.substr(name.size() - 6) == "Canvas")
            return path.substr(end + 1, path.find('/', end + 1) - end - 1);
    }
    return path.substr(0, path.find('/'));
}

int DepthOf(const std::string& path) { return static_cast<int>(std::count(path.begin(), path.end(), '/')); }

bool Below(const std::string& path, const std::string& ancestor) {
    return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 &&
           path[ancestor.size()] == '/';
}

// A tap-catching image over the whole screen: what is drawn before it cannot be reached.
bool Blocks(const platform::ScreenElement& e, float width, float height) {
    return e.kind == "Image" && e.raycastTarget && e.rect.xMin <= 0 && e.rect.yMin <= 0 && e.rect.xMax >= width &&
           e.rect.yMax >= height;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Describe(const ConsoleItem& item) {
    const auto& e = item.element;
    std::string line = item.id + " " + e.kind;
    if (!item.label.empty()) line += " " + Quoted(item.label);
    if (!item.state.empty()) line += " " + item.state;
    if (IsControl(e) && !e.interactable) line += " (disabled)";
    return line;
}
}  // namespace

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool IsControl(const platform::ScreenElement& element) {
    return element.kind != "Image" && element.kind != "Text" && element.kind != "RawImage";
}

std::string PlainText(std::string_view marked) {
    std::string plain;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        const std::size_t close = marked[i] == '<' ? marked.find('>', i) : std::string_view::npos;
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
        const std::string root = ScreenOf(e.path);
        if (drawOrder.empty() || drawOrder.back().name != root) drawOrder.push_back({root, {}});
        auto& items = drawOrder.back().items;
        // A text inside a listed control is that control's label.
        auto owner = std::find_if(items.rbegin(), items.rend(),
                                  [&](const ConsoleItem& c) { return IsControl(c.element) && Below(e.path, c.element.path); });
        const std::string text = PlainText(e.text);
        if (owner != items.rend()) {
            if (!text.empty()) owner->label += owner->label.empty() ? text : " " + text;
            continue;
        }
        if (!IsControl(e) && text.empty()) continue;
        const auto state = states.find(e.path);
        items.push_back({"", e, text, DepthOf(e.path), state == states.end() ? std::string() : state->second});
    }

    ConsoleView view;
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it)
        if (!it->items.empty()) view.groups.push_back(std::move(*it));
    int next = 1;
    for (auto& group : view.groups) {
        int top = kMaxIndent * 4;
        for (const auto& item : group.items) top = std::min(top, item.depth);
        for (auto& item : group.items) {
            item.id = "E" + std::to_string(next++);
            item.depth = std::min(item.depth - top, kMaxIndent);
        }
    }
    return view;
}

const ConsoleItem* ConsoleView::Find(std::string_view id) const {
    const std::string wanted = Lower(id);
    for (const auto& group : groups)
        for (const auto& item : group.items)
            if (Lower(item.id) == wanted) return &item;
    return nullptr;
}

std::string ConsoleView::Text() const {
    std::string text;
    for (const auto& group : groups) {
        text += "== " + group.name + " ==\n";
        for (const auto& item : group.items) text += std::string(2 + 2 * item.depth, ' ') + Describe(item) + "\n";
    }
    return text;
}

}  // namespace game
