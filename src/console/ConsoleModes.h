#pragma once
#include <iosfwd>

namespace game {

// The ways the console plays the game. Each returns the process exit code; the caller runs the
// game's quit step after it.
class ConsoleModes {
public:
    // Commands one a line; frames run only through `wait`. Each command is echoed after "> "
    // (cited when long or not printable); the screen is printed after each wait and at the end.
    // A wrong line prints what was wrong and the screen, and stops the script with exit code 1.
    static int Script(std::istream& in, std::ostream& out);
    // Commands from a pipe: each is echoed after "> " and followed by the screen; a wrong line is
    // reported and the game goes on. Texts are printed whole.
    static int Lines(std::istream& in, std::ostream& out);
};

}  // namespace game
