#pragma once
#include <deque>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "console/ConsoleCombatLog.h"
#include "console/ConsoleView.h"
#include "platform/scene/TreeMark.h"
#include "platform/ui/ScreenSnapshot.h"

namespace game {

// The side panel: the last toasts, the open alert, and while the combat screen is up the battle
// panel (combatants, skills) with the last lines of the combat log.
class ConsolePanel {
public:
    static constexpr std::size_t kToasts = 5;

    // Notes the toasts and floating texts of this screen that the screen noted before did not show.
    void Note(const std::vector<platform::ScreenElement>& screen);
    // Whether Note reads the graphic's element: a floating text, or one of the toast or combat
    // screen (a snapshot of those alone is noted as the whole screen would be).
    bool Reads(const platform::Graphic& graphic);
    // The panel as lines ("toasts: ...", the open alert, the battle panel, "combat log, newest
    // first:" and its lines); none for what is empty.
    std::vector<std::string> Lines(const ConsoleView& view = {}) const;
    // How many toasts were noted so far.
    std::size_t ToastsNoted() const { return toastsNoted_; }
    ConsoleCombatLog& CombatLog() { return combatLog_; }

    // The open alert: its texts, then its buttons as confirm or cancel ("alert: \"Title\" \"Text\"",
    // "  confirm E5 \"Buy\"  cancel E1 <Dimed> E2 <Close>"); none when no alert is open. A button
    // that closes (named for closing or cancelling, or the dimmer over the whole screen) cancels.
    static std::vector<std::string> AlertLines(const ConsoleGroup& alert);

private:
    std::set<std::string> shown_;  // path and text of each toast last noted
    std::deque<std::string> toasts_;
    std::size_t toastsNoted_ = 0;
    ConsoleCombatLog combatLog_;
    // Whether each object asked about lies on a screen Reads reads, kept while the tree stays as it
    // was: an object's screen follows from names and parents alone, and the panel asks about every
    // drawn graphic every few frames.
    std::unordered_map<const platform::SceneObject*, bool> onReadScreen_;
    platform::TreeMark onReadScreenTree_;
};

}  // namespace game
