#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace layers {
namespace fs = std::filesystem;

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool IsSource(const fs::path& file) {
    const auto extension = file.extension();
    return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".inl";
}

std::string OrderText(std::span<const Room> rooms) {
    std::string text;
    for (const auto& room : rooms) {
        if (!text.empty()) text += " < ";
        text += room.Name;
    }
    return text;
}

// The room an include names: by its room prefix, else by resolving it beside the includer.
std::optional<std::size_t> RoomOfInclude(const std::string& include, const fs::path& root,
                                         const fs::path& includerDir, std::span<const Room> rooms) {
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (StartsWith(include, rooms[i].IncludePrefix)) return i;
    }
    const auto beside = (includerDir / include).lexically_normal();
    if (!fs::exists(root / beside)) return std::nullopt;
    return RoomOfPath(beside.generic_string(), rooms);
}

void CheckFile(const fs::path& root, const fs::path& relative, std::size_t room,
               std::span<const Room> rooms, std::vector<Violation>& out) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::ifstream in(root / relative);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, includeLine)) continue;
        const std::string include = match[1];
        const auto target = RoomOfInclude(include, root, relative.parent_path(), rooms);
        if (!target || *target <= room) continue;
        std::string message = room == 0 ? "the platform includes game code \"" + include + "\""
                                        : std::string(rooms[room].Name) + " includes \"" + include +
                                              "\" of " + std::string(rooms[*target].Name) +
                                              ", a room above it";
        message += " (order: " + OrderText(rooms) + ")";
        out.push_back({relative.generic_string(), number, std::move(message)});
    }
}

// Every folder directly under src/ must be a room of the table, so a new room cannot skip the order.
void CheckFoldersKnown(const fs::path& root, std::span<const Room> rooms, std::vector<Violation>& out) {
    const auto src = root / "src";
    if (!fs::is_directory(src)) {
        out.push_back({"src", 0, "no src folder under the project root"});
        return;
    }
    for (const auto& entry : fs::directory_iterator(src)) {
        if (!entry.is_directory()) continue;
        const auto relative = fs::relative(entry.path(), root).generic_string();
        if (!RoomOfPath(relative + "/", rooms)) {
            out.push_back({relative, 0, "a source folder that is no room of the layer table"});
        }
    }
}

}  // namespace

std::optional<std::size_t> RoomOfPath(std::string_view relativePath, std::span<const Room> rooms) {
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const auto folder = rooms[i].Folder;
        if (StartsWith(relativePath, folder) && relativePath.size() > folder.size() &&
            relativePath[folder.size()] == '/') {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<Violation> CheckTree(const fs::path& root, std::span<const Room> rooms) {
    std::vector<Violation> out;
    CheckFoldersKnown(root, rooms, out);
    for (std::size_t room = 0; room < rooms.size(); ++room) {
        const auto folder = root / rooms[room].Folder;
        if (!fs::is_directory(folder)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && IsSource(entry.path())) {
                files.push_back(fs::relative(entry.path(), root));
            }
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) CheckFile(root, file, room, rooms, out);
    }
    return out;
}

std::string Describe(const std::vector<Violation>& violations) {
    std::ostringstream text;
    for (const auto& v : violations) text << v.File << ':' << v.Line << ": " << v.Message << '\n';
    return text.str();
}

}  // namespace layers
