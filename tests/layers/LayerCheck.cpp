#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace layers {
namespace fs = std::filesystem;

namespace {

// One #include line and the project file it names, when it names one.
struct Include {
    std::string File;
    int Line = 0;
    std::string Text;
    std::string Target;  // project-relative path of the included file; empty for outside headers
};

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

// The file an include names: by its room prefix, else by resolving it beside the includer.
std::string TargetOf(const std::string& include, const fs::path& root, const fs::path& includerDir,
                     std::span<const Room> rooms) {
    for (const auto& room : rooms) {
        if (StartsWith(include, room.IncludePrefix))
            return std::string(room.Folder) + "/" + include.substr(room.IncludePrefix.size());
    }
    const auto beside = (includerDir / include).lexically_normal();
    return fs::exists(root / beside) ? beside.generic_string() : std::string();
}

std::vector<Include> ReadIncludes(const fs::path& root, const fs::path& relative, std::span<const Room> rooms) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Include> includes;
    std::ifstream in(root / relative);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, includeLine)) continue;
        const std::string text = match[1];
        includes.push_back({relative.generic_string(), number, text,
                            TargetOf(text, root, relative.parent_path(), rooms)});
    }
    return includes;
}

void CheckUpward(const Include& include, std::size_t room, std::span<const Room> rooms,
                 std::vector<Violation>& out) {
    const auto target = RoomOfPath(include.Target, rooms);
    if (!target || *target <= room) return;
    std::string message = room == 0 ? "the platform includes game code \"" + include.Text + "\""
                                    : std::string(rooms[room].Name) + " includes \"" + include.Text + "\" of " +
                                          std::string(rooms[*target].Name) + ", a room above it";
    message += " (order: " + OrderText(rooms) + ")";
    out.push_back({include.File, include.Line, std::move(message)});
}

// The folder directly inside the room that holds a path, or "(top)" for the room's own files.
std::string FolderIn(const Room& room, const std::string& path) {
    const auto inside = std::string_view(path).substr(room.Folder.size() + 1);
    const auto slash = inside.find('/');
    return slash == std::string_view::npos ? "(top)" : std::string(inside.substr(0, slash));
}

// The include graph among a room's folders, each edge with the first include that makes it.
class FolderGraph {
public:
    void Add(const std::string& from, const std::string& to, const Include& include) {
        if (from != to) edges_[from].emplace(to, include);
    }

    // One violation for every include edge that closes a cycle, found by a depth-first walk.
    void ReportCycles(const Room& room, std::vector<Violation>& out) {
        for (const auto& [folder, targets] : edges_) Visit(room, folder, out);
    }

private:
    enum class Mark { Unseen, Open, Done };

    void Visit(const Room& room, const std::string& folder, std::vector<Violation>& out) {
        if (marks_[folder] != Mark::Unseen) return;
        marks_[folder] = Mark::Open;
        path_.push_back(folder);
        for (const auto& [target, include] : edges_[folder]) {
            if (marks_[target] == Mark::Open) {
                out.push_back({include.File, include.Line, CycleText(room, target)});
            } else {
                Visit(room, target, out);
            }
        }
        path_.pop_back();
        marks_[folder] = Mark::Done;
    }

    std::string CycleText(const Room& room, const std::string& start) const {
        std::string text = std::string(room.Name) + " folders include each other in a cycle: ";
        for (auto it = std::find(path_.begin(), path_.end(), start); it != path_.end(); ++it) text += *it + " -> ";
        return text + start;
    }

    std::map<std::string, std::map<std::string, Include>> edges_;
    std::map<std::string, Mark> marks_;
    std::vector<std::string> path_;
};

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

std::vector<fs::path> SourcesOf(const fs::path& root, const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(fs::relative(entry.path(), root));
    }
    std::sort(files.begin(), files.end());
    return files;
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
        FolderGraph folders;
        for (const auto& file : SourcesOf(root, folder)) {
            for (const auto& include : ReadIncludes(root, file, rooms)) {
                CheckUpward(include, room, rooms, out);
                if (rooms[room].AcyclicFolders && RoomOfPath(include.Target, rooms) == room)
                    folders.Add(FolderIn(rooms[room], include.File), FolderIn(rooms[room], include.Target), include);
            }
        }
        folders.ReportCycles(rooms[room], out);
    }
    return out;
}

std::string Describe(const std::vector<Violation>& violations) {
    std::ostringstream text;
    for (const auto& v : violations) text << v.File << ':' << v.Line << ": " << v.Message << '\n';
    return text.str();
}

}  // namespace layers
