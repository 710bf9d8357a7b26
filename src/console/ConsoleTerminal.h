#pragma once

namespace game {

// The interactive console: full screen in a terminal (ncurses), frames in real time at 60 a
// second, the screen drawn again when what it shows changes, at most 20 times a second. Keys
// build a command line that Enter runs; a line of digits alone taps that element; q on an empty
// line quits; a mouse click in the layout pane taps the point under it. Ctrl-C stays a signal,
// so the caller's quit step runs once.
class ConsoleTerminal {
public:
    // Plays until the game is asked to quit; the exit code.
    static int Run();
};

}  // namespace game
