#pragma once
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/ScreenSnapshot.h"

namespace game {

// The side panel: what passed on screen and has gone (the last toasts, the battle's floating
// texts), and the status bars of the combatants on the canvases.
class ConsolePanel {
public:
    static constexpr std::size_t kToasts = 5;
    static constexpr std::size_t kFloatingTexts = 8;

    // Notes the toasts and floating texts of this screen that the screen noted before did not show.
    void Note(const std::vector<platform::ScreenElement>& screen);
    // The panel as lines ("toasts: ...", "combat texts: ...", "status N: ..."); none for what is empty.
    std::vector<std::string> Lines() const;

    // A line per status bar on the canvases, in scene order: an object holding two sliders or more
    // (health, shield, anger), with their values, its texts and the element icons it shows.
    static std::vector<std::string> StatusBars();

private:
    std::set<std::string> shown_;  // path and text of each toast and floating text last noted
    std::deque<std::string> toasts_, floatingTexts_;
};

}  // namespace game
