/*
 * Turns successive screen snapshots into the side panel's text. Note compares each snapshot with
 * the last one to pick out new toasts, then passes it on to the combat log; Reads is the filter
 * for snapshots taken only for Note. Lines joins what was kept with the alert and battle lines of
 * the view it is given, and changes nothing.
 */
#include "console/ConsolePanel.h"

#include "console/ConsoleBattlePanel.h"
#include "console/ConsoleView.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {
namespace {
std::string Quoted(const std::deque<std::string>& entries) {
    std::string text;
    for (const auto& entry : entries) text += (text.empty() ? "" : " ") + game::Quoted(entry);
    return text;
}

constexpr const char* kToastScreen = "Toast";

bool IsToast(const platform::ScreenElement& e) { return ScreenNameOf(e.path) == kToastScreen; }

}  // namespace

bool ConsolePanel::Reads(const platform::Graphic& graphic) {
    // Answered before the cache, because it depends on the text's own flag and not on its place in
    // the tree.
    if (const auto* text = graphic.As<platform::Text>(); text && text->floating) return true;
    // The cache is keyed by object pointers, so once the tree has changed the old answers are
    // dropped before any lookup.
    if (!onReadScreenTree_.Holds()) {
        onReadScreen_.clear();
        onReadScreenTree_.Mark();
    }
    auto [entry, added] = onReadScreen_.try_emplace(graphic.gameObject(), false);
    if (added) {
        const std::string& screen = ScreenNameOf(*graphic.gameObject());
        entry->second = screen == kToastScreen || screen == ConsoleBattlePanel::kCombatScreen;
    }
    return entry->second;
}

void ConsolePanel::Note(const std::vector<platform::ScreenElement>& screen) {
    std::set<std::string> shown;
    for (const auto& e : screen) {
        if (e.text.empty() || !IsToast(e)) continue;
        const std::string text = PlainText(e.text), key = e.path + "\n" + text;
        // A toast that stays up has the same key in the next snapshot and is not noted again; a
        // new text on the same path makes a new key.
        if (!shown_.count(key)) {
            toasts_.push_back(text);
            ++toastsNoted_;
            // A sixth toast pushes out the oldest, while toastsNoted_ keeps rising, so a caller
            // comparing counts still sees that one came.
            if (toasts_.size() > kToasts) toasts_.pop_front();
        }
        shown.insert(key);
    }
    // Replaced, not merged: a toast missing from one snapshot is noted again when it returns.
    shown_ = std::move(shown);
    combatLog_.Note(screen);
}

std::vector<std::string> ConsolePanel::Lines(const ConsoleView& view) const {
    std::vector<std::string> lines;
    if (!toasts_.empty()) lines.push_back("toasts: " + Quoted(toasts_));
    for (auto& line : AlertLines(view.alert)) lines.push_back(std::move(line));
    const auto battle = ConsoleBattlePanel::Lines(view);
    // Without battle lines the combat log is left out, even if it still keeps entries.
    if (battle.empty()) return lines;
    lines.insert(lines.end(), battle.begin(), battle.end());
    // Newest first: a short terminal cuts the panel's last lines, and those are the oldest.
    const auto& log = combatLog_.Kept();
    if (!log.empty()) lines.push_back("combat log, newest first:");
    for (auto line = log.rbegin(); line != log.rend(); ++line) lines.push_back("  " + *line);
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
        // The match is case-sensitive and looks anywhere in the name, so "BtnClose" cancels and
        // "BtnBuy" confirms.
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
