#include "console/ConsolePanel.h"

#include "console/ConsoleBattlePanel.h"
#include "console/ConsoleView.h"

namespace game {
namespace {
std::string Quoted(const std::deque<std::string>& entries) {
    std::string text;
    for (const auto& entry : entries) text += (text.empty() ? "" : " ") + game::Quoted(entry);
    return text;
}

bool IsToast(const platform::ScreenElement& e) { return ScreenNameOf(e.path) == "Toast"; }
}  // namespace

void ConsolePanel::Note(const std::vector<platform::ScreenElement>& screen) {
    std::set<std::string> shown;
    for (const auto& e : screen) {
        if (e.text.empty() || !IsToast(e)) continue;
        const std::string text = PlainText(e.text), key = e.path + "\n" + text;
        if (!shown_.count(key)) {
            toasts_.push_back(text);
            ++toastsNoted_;
            if (toasts_.size() > kToasts) toasts_.pop_front();
        }
        shown.insert(key);
    }
    shown_ = std::move(shown);
    combatLog_.Note(screen);
}

std::vector<std::string> ConsolePanel::Lines(const ConsoleView& view) const {
    std::vector<std::string> lines;
    if (!toasts_.empty()) lines.push_back("toasts: " + Quoted(toasts_));
    for (auto& line : AlertLines(view.alert)) lines.push_back(std::move(line));
    const auto battle = ConsoleBattlePanel::Lines(view);
    if (battle.empty()) return lines;
    lines.insert(lines.end(), battle.begin(), battle.end());
    if (!combatLog_.Kept().empty()) lines.push_back("combat log:");
    for (const auto& line : combatLog_.Kept()) lines.push_back("  " + line);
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

}  // namespace game
