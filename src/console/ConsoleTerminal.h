#pragma once
#include <string>

#include "console/ConsoleLayout.h"

namespace game {

// The interactive console: full screen in a terminal (wide-character ncurses), frames in real time
// at 60 a second, the screen drawn again when what it shows changes, at most 20 times a second,
// with colour tags in the terminal's nearest colours. Keys build a command line that Enter runs; a
// line of digits alone taps that element; the arrow keys move a highlight through the pressable
// elements and Enter on an empty line taps it; q on an empty line quits, ? shows the help; a mouse
// click taps the element drawn under the pointer, or the canvas point under it. Ctrl-C stays a
// signal, so the caller's quit step runs once.
class ConsoleTerminal {
public:
    // Sets the locale from the environment; true when it encodes text as UTF-8, else `why` says
    // what it is.
    static bool Utf8Locale(std::string& why);
    // Plays until the game is asked to quit; the exit code.
    static int Run();
    // The nearest of the terminal's colours (8, 16 or 256 of them, in the usual xterm palette).
    static int NearestColour(const ConsoleColour& colour, int colours);
};

}  // namespace game
