/*
 * Drives one ConsoleSession from a stream, line by line, until the input ends or a quit is
 * requested. Both modes hand each line to Run, blank ones included, and print the result after it;
 * they differ in when the screen is printed and in what a failed command does.
 */
#include "console/ConsoleModes.h"

#include <istream>
#include <ostream>
#include <string>

#include "console/ConsoleSession.h"
#include "platform/scene/MainLoop.h"

namespace game {
namespace {
bool Blank(const std::string& line) {
    // Skips the same characters Run trims, so a line holding only "\r" counts as blank here too.
    const auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}
}  // namespace

int ConsoleModes::Script(std::istream& in, std::ostream& out) {
    ConsoleSession session;
    std::string line;
    // Quit is tested before getline, so no line is read after it. Blank and comment lines advance
    // the number too, which keeps it equal to the line's place in the script.
    for (int number = 1; !platform::MainLoop::QuitRequested() && std::getline(in, line); ++number) {
        const auto result = session.Run(line, true);
        if (!Blank(line)) out << "> " << ConsoleSession::Echoed(line) << "\n";
        if (result.outcome == ConsoleSession::Outcome::Failed) {
            out << "error: line " << number << ": " << result.message << "\n" << session.ScreenText();
            return 1;
        }
        out << result.message;
        if (result.framesRan) out << session.ScreenText();
    }
    out << session.ScreenText();
    return 0;
}

int ConsoleModes::Lines(std::istream& in, std::ostream& out) {
    ConsoleSession session;
    out << session.ScreenText() << std::flush;
    std::string line;
    while (!platform::MainLoop::QuitRequested() && std::getline(in, line)) {
        const auto result = session.Run(line, false);
        if (Blank(line)) continue;
        out << "> " << ConsoleSession::Echoed(line) << "\n";
        if (result.outcome == ConsoleSession::Outcome::Failed) out << "error: " << result.message << "\n";
        else out << result.message;
        out << session.ScreenText() << std::flush;
    }
    return 0;
}

}  // namespace game
