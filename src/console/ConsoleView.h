#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ScreenSnapshot.h"

namespace game {

// One listed element: its short id ("E12"), what the snapshot says of it, the text it shows (a
// button's label: the texts below it) and how deep it lies under its screen.
struct ConsoleItem {
    std::string id;
    platform::ScreenElement element;
    std::string label;
    int depth = 0;
    std::string state;  // a toggle's [x] or [ ], a slider's percent
    int stars = 0;      // star images shown on or below it
    std::string marks;  // what its images below tell: "locked", "frame red", "icon gold", ...
    bool dimmer = false;  // it covers the whole screen and catches taps
    std::string named;    // what its picture stands for, from the design tables (ConsoleNames)
    // Where a finger taps it (pixels, y up): its centre, or on a dimmer a point no element drawn
    // over it covers.
    float tapX = 0, tapY = 0;
};

// The elements of one screen (the root object they hang under), in tree order.
struct ConsoleGroup {
    std::string name;
    std::vector<ConsoleItem> items;
    // A bar of page buttons along the bottom (the home hall's), left to right, and the page whose
    // button is highlighted (-1 when none is).
    std::vector<std::string> bar;
    int page = -1;
};

// The screen as the console shows it: the visible screens topmost first, each with its texts and
// controls numbered in tree order. A full-screen image that catches taps hides what lies below it,
// as it would on a device. The open alert (the confirm dialog) is held apart for the side panel;
// its elements are numbered with the screens, as the topmost screen when it is on top. Transients
// (toasts, floating combat texts, fly-in rewards) are numbered in a series of their own (T1, T2,
// ...), so their coming and going never moves the ids of the rest. Ids are given afresh with each
// view; they stay the same while the screen shows the same lasting elements.
class ConsoleView {
public:
    static constexpr const char* kAlertScreen = "Alert";

    // `states` holds, by element path, what a control shows of its value ("[x]", "40%") or of
    // itself ("highlighted": drawn larger than its size).
    static ConsoleView Of(const std::vector<platform::ScreenElement>& screen, float screenWidth, float screenHeight,
                          const std::map<std::string, std::string>& states = {});

    std::vector<ConsoleGroup> groups;  // topmost first
    ConsoleGroup alert;                // no items when no alert is open

    // The item with the id, on a screen or on the alert, compared without regard to case ("e3" is
    // E3); null when not listed. Its element's object is valid only until the scene next changes.
    const ConsoleItem* Find(std::string_view id) const;
    // The items whose label (or <name>) is the text, else those whose label holds it, in tree
    // order, topmost screen first; controls only when a control matches.
    std::vector<const ConsoleItem*> Labelled(std::string_view text) const;
    // The ids of the pressable controls (usable buttons, toggles, ...), the alert's first.
    std::vector<std::string> Pressable() const;
    // The topmost screen with a page bar; null when none shows one.
    const ConsoleGroup* Paged() const;
    // The element list as lines of text.
    std::string Text() const;
};

// The text in double quotes, a quote or backslash in it escaped with a backslash.
std::string Quoted(std::string_view text);
// An item's id and what it shows, without its kind: "E5 \"Buy\"", "E2 <Close>".
std::string ItemText(const ConsoleItem& item);
// A text with its colour tags shown as [red]...[/], the other style tags dropped and any other
// angle-bracket text kept as it stands.
std::string PlainText(std::string_view marked);
// The screen an element belongs to: the object right under the canvas it is drawn on (the first
// name ending in "Canvas"), or the root object when no canvas is named on its path.
std::string ScreenNameOf(const std::string& path);
// The same for an object, read from its parents' names.
const std::string& ScreenNameOf(const platform::SceneObject& object);
// The object's own name, the last part of its path.
std::string NameOf(const std::string& path);
// The lines of a text, without their line ends.
std::vector<std::string> LinesOf(const std::string& text);
// An element that comes and goes by itself: a toast, a floating combat text (the snapshot marks
// it floating), a fly-in reward.
bool IsTransient(const platform::ScreenElement& element);
// The kinds of element that show no control: they are listed only when they carry text.
bool IsControl(const platform::ScreenElement& element);
// What a control without text is called: its icon, else its object's name without a "Button_" or
// "btn" prefix ("Button_Settings" is <Settings>); empty for other items.
std::string NameLabel(const ConsoleItem& item);

}  // namespace game
