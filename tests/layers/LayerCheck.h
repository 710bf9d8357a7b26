#pragma once
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

// One room of the code: its folder under the project root and the prefix its headers are
// included by. A room may include itself and the rooms before it in the table, nothing after.
// The folders directly inside a room (and its own top files) must not include each other in a
// cycle. A room under src/ and each folder directly in it has a README whose "May include:" line
// lists exactly the rooms and the folders of its own room that its code includes.
struct Room {
    std::string_view Name;
    std::string_view Folder;
    std::string_view IncludePrefix;
};

// The layer order, lowest first. This table is the one place the order is written.
inline constexpr Room kRooms[] = {
    {"platform", "src/platform", "platform/"},
    {"framework", "src/framework", "framework/"},
    {"config", "src/config", "config/"},
    {"combat", "src/combat", "combat/"},
    {"battle", "src/battle", "battle/"},
    {"progression", "src/progression", "progression/"},
    {"shell", "src/shell", "shell/"},
    {"screens", "src/screens", "screens/"},
    {"console", "src/console", "console/"},
    {"app", "src/app", "app/"},
    {"main", "src/main", "main/"},
    // Development scenes and dormant pieces: built and tested, linked by no program of the game.
    {"sandbox", "src/sandbox", "sandbox/"},
    // The tests' stand-ins implement game ports and may use any room; no game code uses them.
    {"support", "tests/support", "support/"},
};

// One include that runs against the order or closes a folder cycle, a source folder the table does
// not know, or a README whose "May include" line differs from what its folder includes.
struct Violation {
    std::string File;  // relative to the project root, '/' separated
    int Line = 0;      // 0 for a folder or a README as a whole
    std::string Message;
};

// The room a project-relative path lies in, if any.
std::optional<std::size_t> RoomOfPath(std::string_view relativePath, std::span<const Room> rooms);

// Reads every #include of every source file of every room present under root and reports each
// one that reaches a room above the includer's, each one that closes a cycle among the folders of
// a room, and every folder directly under src/ that no room covers.
std::vector<Violation> CheckIncludes(const std::filesystem::path& root, std::span<const Room> rooms = kRooms);

// Compares the "May include:" line of the README of every room under src/ and of each folder
// directly in it with what the folder's code includes: an include of a room or folder the line does
// not list, a listed one nothing includes, a name that is no room or folder, a README or a line
// missing. The line lists rooms by name ("platform", "combat") and, after "of <its room>:", the
// folders of its own room ("the top files" for the room's own files); a room's README lists the
// folders its top files include. A folder of the room may also be written "<room>/<folder>".
// Parenthesised remarks are skipped; the list ends at its first full stop or semicolon.
std::vector<Violation> CheckReadmes(const std::filesystem::path& root, std::span<const Room> rooms = kRooms);

// Both checks.
std::vector<Violation> CheckTree(const std::filesystem::path& root, std::span<const Room> rooms = kRooms);

// "file:line: message", one per line.
std::string Describe(const std::vector<Violation>& violations);

}  // namespace layers
