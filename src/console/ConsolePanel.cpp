#include "console/ConsolePanel.h"

#include <cmath>

#include "console/ConsoleView.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {
namespace {
constexpr std::size_t kFewestBars = 2;

void Keep(std::deque<std::string>& log, std::string entry, std::size_t most) {
    log.push_back(std::move(entry));
    if (log.size() > most) log.pop_front();
}

std::string Quoted(const std::deque<std::string>& entries) {
    std::string text;
    for (const auto& entry : entries) text += (text.empty() ? "" : " ") + game::Quoted(entry);
    return text;
}

bool IsToast(const platform::ScreenElement& e) { return ScreenNameOf(e.path) == "Toast"; }

bool IsFloatingText(const platform::ScreenElement& e) {
    return e.path.find("FloatTips", e.path.rfind('/') + 1) != std::string::npos;
}

// One status bar: its sliders' values by name, then its texts and shown element icons.
std::string Describe(const platform::SceneObject& bar) {
    std::string line;
    auto add = [&line](const std::string& part) { line += (line.empty() ? "" : " ") + part; };
    for (const auto& child : bar.Children())
        if (const auto* slider = child->GetComponent<platform::Slider>(); slider && child->ActiveInHierarchy())
            add(child->Name() + " " + std::to_string(std::lround(slider->normalizedValue() * 100)) + "%");
    for (const auto* text : bar.GetComponentsInChildren<platform::Text>())
        if (!text->text.empty()) add(game::Quoted(PlainText(text->text)));
    int icons = 0;
    std::string named;
    for (const auto* image : bar.GetComponentsInChildren<platform::Image>()) {
        const std::string path = platform::ScreenSnapshot::PathOf(*image->gameObject());
        if (path.find("/Icons/") == std::string::npos) continue;
        ++icons;
        if (image->sprite) named += " " + image->sprite->name;
    }
    if (icons > 0) add("elements " + std::to_string(icons) + named);
    return line;
}

int SliderChildren(const platform::SceneObject& object) {
    int sliders = 0;
    for (const auto& child : object.Children()) sliders += child->GetComponent<platform::Slider>() ? 1 : 0;
    return sliders;
}
}  // namespace

void ConsolePanel::Note(const std::vector<platform::ScreenElement>& screen) {
    std::set<std::string> shown;
    for (const auto& e : screen) {
        const bool toast = IsToast(e);
        if (e.text.empty() || (!toast && !IsFloatingText(e))) continue;
        const std::string text = PlainText(e.text), key = e.path + "\n" + text;
        if (!shown_.count(key)) Keep(toast ? toasts_ : floatingTexts_, text, toast ? kToasts : kFloatingTexts);
        shown.insert(key);
    }
    shown_ = std::move(shown);
}

std::vector<std::string> ConsolePanel::Lines(const ConsoleGroup& alert) const {
    std::vector<std::string> lines;
    if (!toasts_.empty()) lines.push_back("toasts: " + Quoted(toasts_));
    for (auto& line : AlertLines(alert)) lines.push_back(std::move(line));
    if (!floatingTexts_.empty()) lines.push_back("combat texts: " + Quoted(floatingTexts_));
    const auto bars = StatusBars();
    for (std::size_t i = 0; i < bars.size(); ++i) lines.push_back("status " + std::to_string(i + 1) + ": " + bars[i]);
    return lines;
}

std::vector<std::string> ConsolePanel::AlertLines(const ConsoleGroup& alert) {
    if (alert.items.empty()) return {};
    std::string texts, confirm, cancel;
    for (const auto& item : alert.items) {
        if (!IsControl(item.element)) {
            texts += " " + Quoted(item.label);
            continue;
        }
        const std::string name = NameOf(item.element.path);
        const bool closes =
            item.dimmer || name.find("Close") != std::string::npos || name.find("Cancel") != std::string::npos;
        (closes ? cancel : confirm) += " " + ItemText(item);
    }
    std::vector<std::string> lines{"alert:" + texts};
    if (!confirm.empty() || !cancel.empty())
        lines.push_back((confirm.empty() ? "" : "  confirm" + confirm) + (cancel.empty() ? "" : "  cancel" + cancel));
    return lines;
}

std::vector<std::string> ConsolePanel::StatusBars() {
    std::vector<std::string> bars;
    for (platform::SceneObject* root : platform::SceneObject::Roots())
        for (platform::Canvas* canvas : root->GetComponentsInChildren<platform::Canvas>())
            for (const auto& child : canvas->gameObject()->Children())
                if (child->ActiveInHierarchy() && SliderChildren(*child) >= static_cast<int>(kFewestBars))
                    bars.push_back(Describe(*child));
    return bars;
}

}  // namespace game
