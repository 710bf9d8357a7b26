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
};

// The elements of one screen (the root object they hang under), in tree order.
struct ConsoleGroup {
    std::string name;
    std::vector<ConsoleItem> items;
};

// The screen as the console shows it: the visible screens topmost first, each with its texts and
// controls numbered in tree order. A full-screen image that catches taps hides what lies below it,
// as it would on a device. Ids are given afresh with each view; they stay the same while the
// screen shows the same elements.
class ConsoleView {
public:
    // `states` holds, by element path, what a control shows of its value ("[x]", "40%").
    static ConsoleView Of(const std::vector<platform::ScreenElement>& screen, float screenWidth, float screenHeight,
                          const std::map<std::string, std::string>& states = {});

    std::vector<ConsoleGroup> groups;  // topmost first

    // The item with the id, compared without regard to case ("e3" is E3); null when not listed.
    const ConsoleItem* Find(std::string_view id) const;
    // The element list as lines of text.
    std::string Text() const;
};

// A text with its colour tags shown as [red]...[/] and every other markup tag dropped.
std::string PlainText(std::string_view marked);
// The lines of a text, without their line ends.
std::vector<std::string> LinesOf(const std::string& text);
// The kinds of element that show no control: they are listed only when they carry text.
bool IsControl(const platform::ScreenElement& element);

}  // namespace game
