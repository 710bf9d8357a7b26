#pragma once
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "console/ConsoleView.h"
#include "platform/ui/ScreenSnapshot.h"

namespace game {

// The side panel: what passed on screen and has gone (the last toasts, the battle's floating
// texts), the open alert, and the status bars of the combatants on the canvases.
class ConsolePanel {
public:
    static constexpr std::size_t kToasts = 5;
    static constexpr std::size_t kFloatingTexts = 8;

    // Notes the toasts and floating texts of this screen that the screen noted before did not show.
    void Note(const std::vector<platform::ScreenElement>& screen);
    // The panel as lines ("toasts: ...", the open alert, "combat texts: ...", "status N: ..."); none
    // for what is empty.
    std::vector<std::string> Lines(const ConsoleGroup& alert = {}) const;

    // The open alert: its texts, then its buttons as confirm or cancel ("alert: \"Title\" \"Text\"",
    // "  confirm E5 \"Buy\"  cancel E1 <Dimed> E2 <Close>"); none when no alert is open. A button
    // that closes (named for closing or cancelling, or the dimmer over the whole screen) cancels.
    static std::vector<std::string> AlertLines(const ConsoleGroup& alert);

    // A line per status bar on the canvases, in scene order: an object holding two sliders or more
    // (health, shield, anger), with their values, its texts and the element icons it shows.
    static std::vector<std::string> StatusBars();

private:
    std::set<std::string> shown_;  // path and text of each toast and floating text last noted
    std::deque<std::string> toasts_, floatingTexts_;
};

}  // namespace game
