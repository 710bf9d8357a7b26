/*
 * Checks the include rules of a source tree: a room may include itself and the rooms before it in
 * the table, the folders of a room may not include each other in a cycle, and the "May include:"
 * line of each README has to agree with the code. Files are read line by line into Include
 * records. Their Target is what the checks work on: RoomOfPath finds its room and FolderIn its
 * folder there. CheckIncludes and CheckReadmes walk the tree separately, and CheckTree joins their
 * results. A broken rule becomes a Violation and the walk goes on.
 */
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

// Lists the rooms from lowest to highest as "a < b < c", so that a message can show the order that
// was broken.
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
    // The first room whose prefix fits wins, so table order matters if one prefix begins another.
    // The file is not looked up, and a missing one still counts for its room.
    for (const auto& room : rooms) {
        if (StartsWith(include, room.IncludePrefix))
            return std::string(room.Folder) + "/" + include.substr(room.IncludePrefix.size());
    }
    // Normalising resolves "..": "../b/X.h" included from src/r/a becomes src/r/b/X.h. A header
    // that is not there, such as a standard one, gives an empty target, which belongs to no room.
    const auto beside = (includerDir / include).lexically_normal();
    return fs::exists(root / beside) ? beside.generic_string() : std::string();
}

std::vector<Include> ReadIncludes(const fs::path& root, const fs::path& relative, std::span<const Room> rooms) {
    // Built once, since compiling a regex is slow. Lines are matched without preprocessing: an
    // include after "//" does not match, but one inside an #if block counts whatever its
    // condition.
    static const std::regex includeLine(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Include> includes;
    std::ifstream in(root / relative);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, includeLine)) continue;
        // Copied out because `match` points into `line`, which the next read overwrites.
        const std::string text = match[1];
        includes.push_back({relative.generic_string(), number, text,
                            TargetOf(text, root, relative.parent_path(), rooms)});
    }
    return includes;
}

void CheckUpward(const Include& include, std::size_t room, std::span<const Room> rooms,
                 std::vector<Violation>& out) {
    const auto target = RoomOfPath(include.Target, rooms);
    // A higher index means a higher room. Includes of the own room, of lower rooms and of outside
    // headers pass.
    if (!target || *target <= room) return;
    std::string message = room == 0 ? "the platform includes game code \"" + include.Text + "\""
                                    : std::string(rooms[room].Name) + " includes \"" + include.Text + "\" of " +
                                          std::string(rooms[*target].Name) + ", a room above it";
    message += " (order: " + OrderText(rooms) + ")";
    out.push_back({include.File, include.Line, std::move(message)});
}

// The folder directly inside the room that holds a path, or "(top)" for the room's own files.
std::string FolderIn(const Room& room, const std::string& path) {
    // The path must lie in the room: the length of Folder plus the slash is cut off unchecked.
    // With folder src/r, "src/r/ui/X.h" gives "ui" and "src/r/X.h" gives "(top)".
    const auto inside = std::string_view(path).substr(room.Folder.size() + 1);
    const auto slash = inside.find('/');
    return slash == std::string_view::npos ? "(top)" : std::string(inside.substr(0, slash));
}

// The include graph among a room's folders, each edge with the first include that makes it.
class FolderGraph {
public:
    void Add(const std::string& from, const std::string& to, const Include& include) {
        // An include within one folder is no edge. emplace keeps the first include of an edge, so
        // later ones are not reported separately.
        if (from != to) edges_[from].emplace(to, include);
    }

    // One violation for every include edge that closes a cycle, found by a depth-first walk.
    void ReportCycles(const Room& room, std::vector<Violation>& out) {
        for (const auto& [folder, targets] : edges_) Visit(room, folder, out);
    }

private:
    // Unseen has to stay first: a folder not yet in marks_ gets the zero value on first access.
    enum class Mark { Unseen, Open, Done };

    void Visit(const Room& room, const std::string& folder, std::vector<Violation>& out) {
        // A finished folder is not walked again, so each edge is looked at once and the walk also
        // ends on cyclic graphs.
        if (marks_[folder] != Mark::Unseen) return;
        marks_[folder] = Mark::Open;
        path_.push_back(folder);
        // The lookup may add an empty entry for a folder that includes nothing. That is allowed
        // during the loops over edges_, because inserting into a std::map keeps iterators and
        // references valid.
        for (const auto& [target, include] : edges_[folder]) {
            // An open target is still on path_, so this edge leads back to it and closes a cycle.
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
        // Starts at the repeated folder and leaves out what led to it: with path a, b, c and an
        // edge from c to b the text is "b -> c -> b".
        for (auto it = std::find(path_.begin(), path_.end(), start); it != path_.end(); ++it) text += *it + " -> ";
        return text + start;
    }

    std::map<std::string, std::map<std::string, Include>> edges_;
    std::map<std::string, Mark> marks_;
    // The open folders from the start of the walk to the current one, in order.
    std::vector<std::string> path_;
};

// Every folder directly under src/ must be a room of the table, so a new room cannot skip the order.
void CheckFoldersKnown(const fs::path& root, std::span<const Room> rooms, std::vector<Violation>& out) {
    const auto src = root / "src";
    // Iterating a folder that does not exist would throw, so this is reported and the check ends
    // here.
    if (!fs::is_directory(src)) {
        out.push_back({"src", 0, "no src folder under the project root"});
        return;
    }
    for (const auto& entry : fs::directory_iterator(src)) {
        if (!entry.is_directory()) continue;
        const auto relative = fs::relative(entry.path(), root).generic_string();
        // RoomOfPath looks for a file inside a room, so the slash makes the bare folder name count
        // as inside.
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
    // Directory order is unspecified; sorting keeps the report stable and decides which include is
    // the first of an edge.
    std::sort(files.begin(), files.end());
    return files;
}

// Every include of every source file of a room, in file order.
std::vector<Include> RoomIncludes(const fs::path& root, std::span<const Room> rooms, std::size_t room) {
    std::vector<Include> includes;
    for (const auto& file : SourcesOf(root, root / rooms[room].Folder)) {
        auto more = ReadIncludes(root, file, rooms);
        includes.insert(includes.end(), more.begin(), more.end());
    }
    return includes;
}

// What one README's "May include:" line lists.
struct Listed {
    std::string Readme;  // project-relative path
    // Counts from 1, as editors do, which leaves 0 free to mean that the line is absent.
    int Line = 0;        // 0: no such line
    std::set<std::string> Rooms;
    std::set<std::string> Folders;  // of its own room; "(top)" for the room's own files
    // Names that fit no room or folder, kept until Report can put the owner in front.
    std::vector<std::string> Errors;
};

std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// The list text after "May include:", through the following lines of its paragraph, without
// parenthesised remarks, up to the first full stop or semicolon.
std::string ListText(const std::vector<std::string>& lines, std::size_t at, std::size_t column) {
    // `column` points just behind the marker. The paragraph is joined with spaces, so an item may
    // be split over two lines.
    std::string text = lines[at].substr(column);
    for (auto next = at + 1; next < lines.size() && !Trim(lines[next]).empty(); ++next) text += " " + lines[next];
    std::string plain;
    int depth = 0;
    for (const char c : text) {
        // Remarks go first, because a full stop or semicolon inside one must not end the list.
        // Nested brackets are counted, and a stray closing one does not push the depth below zero.
        if (c == '(') ++depth;
        else if (c == ')') depth = std::max(depth - 1, 0);
        else if (depth == 0) plain += c;
    }
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // A dot counts only before a space or at the end, so a name such as "X.h" does not cut the
        // list short.
        const bool fullStop = plain[i] == '.' && (i + 1 == plain.size() || plain[i + 1] == ' ');
        if (fullStop || plain[i] == ';') return plain.substr(0, i);
    }
    return plain;
}

std::vector<std::string> Items(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        item = Trim(item);
        // The added space lets a lone "and" match too, while a name that merely begins with those
        // letters is kept. A lone "and" is left over when the folder list follows it.
        if (StartsWith(item + " ", "and ")) item = Trim(item.substr(3));  // "a, b, and c"
        // "nothing" stands for an empty list, also with more words after it.
        if (!item.empty() && !StartsWith(item, "nothing")) items.push_back(item);
    }
    return items;
}

bool IsTopFiles(const std::string& item) { return item == "the top files" || item == "top files"; }

void AddFolder(const fs::path& root, const Room& own, const std::string& name, Listed& listed) {
    // The words for the top files become "(top)", the same key that FolderIn gives, so both sides
    // can be compared.
    if (IsTopFiles(name)) {
        listed.Folders.insert("(top)");
    } else if (fs::is_directory(root / own.Folder / name)) {
        listed.Folders.insert(name);
    } else {
        listed.Errors.push_back("\"" + name + "\" is no folder of " + std::string(own.Name));
    }
}

void AddRoomItem(const fs::path& root, std::span<const Room> rooms, const Room& own, const std::string& item,
                 Listed& listed) {
    const auto slash = item.find('/');
    // Folders can be named only for the own room, as "room/folder". A path into another room falls
    // through to the error below.
    if (slash != std::string::npos && item.substr(0, slash) == own.Name) {
        AddFolder(root, own, item.substr(slash + 1), listed);
    } else if (std::any_of(rooms.begin(), rooms.end(), [&](const Room& r) { return r.Name == item; })) {
        listed.Rooms.insert(item);
    } else {
        listed.Errors.push_back("\"" + item + "\" is no room (another room is listed whole, by its name)");
    }
}

Listed ReadListed(const fs::path& root, const fs::path& readme, std::span<const Room> rooms, const Room& own) {
    Listed listed;
    listed.Readme = readme.generic_string();
    std::ifstream in(root / readme);
    std::vector<std::string> lines;
    // A README that cannot be opened gives no lines, so Line stays 0 and Report treats it like one
    // without the marker.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    static constexpr std::string_view kMarker = "May include:";
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const auto column = lines[at].find(kMarker);
        if (column == std::string::npos) continue;
        listed.Line = static_cast<int>(at) + 1;
        const auto text = ListText(lines, at, column + kMarker.size());
        // Splits a list such as "a, b, and of r: x, y": the part before "of r:" names rooms, the
        // part behind it folders of r. Without that phrase the whole text is read as rooms.
        static const std::regex ofRoom(R"(\bof ([a-z]+):)");
        std::smatch match;
        const bool hasFolders = std::regex_search(text, match, ofRoom);
        for (const auto& item : Items(hasFolders ? match.prefix().str() : text))
            AddRoomItem(root, rooms, own, item, listed);
        if (!hasFolders) break;
        if (match[1].str() != own.Name) listed.Errors.push_back("lists folders of " + match[1].str() + ", not of its own room");
        for (const auto& item : Items(match.suffix().str())) AddFolder(root, own, item, listed);
        // Only the first marker in a README is read.
        break;
    }
    return listed;
}

// One README against the includes of the code it speaks for.
class ReadmeCheck {
public:
    ReadmeCheck(std::string who, Listed listed) : who_(std::move(who)), listed_(std::move(listed)) {}

    // As in FolderGraph, the first include that needs a room or folder is kept and becomes the
    // place the message points to.
    void NeedRoom(const std::string& room, const Include& include) { rooms_.emplace(room, include); }
    void NeedFolder(const std::string& folder, const Include& include) { folders_.emplace(folder, include); }

    void Report(const std::string& roomName, std::vector<Violation>& out) const {
        if (listed_.Line == 0) {
            out.push_back({listed_.Readme, 0, who_ + " has no README with a \"May include:\" line"});
            // Without a list, comparing would report each needed room and folder as well, which
            // would only repeat this message.
            return;
        }
        for (const auto& error : listed_.Errors) out.push_back({listed_.Readme, listed_.Line, who_ + ": " + error});
        Compare(rooms_, listed_.Rooms, "", out);
        // Folder names are compared bare; the prefix is added for the message only.
        Compare(folders_, listed_.Folders, roomName + "/", out);
    }

private:
    static std::string Shown(const std::string& prefix, const std::string& name) {
        // For the top files the slash at the end of the prefix is dropped: "r/" gives "the top
        // files of r".
        return name == "(top)" ? "the top files of " + prefix.substr(0, prefix.size() - 1) : prefix + name;
    }

    // Compares in both directions. A missing entry points to the include that needs it, an entry
    // too many to the README line, so a list must be exact and not just wide enough.
    void Compare(const std::map<std::string, Include>& needed, const std::set<std::string>& listed,
                 const std::string& prefix, std::vector<Violation>& out) const {
        for (const auto& [name, include] : needed) {
            if (listed.count(name)) continue;
            out.push_back({include.File, include.Line,
                           who_ + " includes " + Shown(prefix, name) + " (\"" + include.Text + "\"), which " +
                               listed_.Readme + " does not list under \"May include\""});
        }
        for (const auto& name : listed) {
            if (needed.count(name)) continue;
            out.push_back({listed_.Readme, listed_.Line,
                           who_ + " lists " + Shown(prefix, name) + " under \"May include\", which its code does not include"});
        }
    }

    std::string who_;
    Listed listed_;
    std::map<std::string, Include> rooms_;
    std::map<std::string, Include> folders_;
};

// The folders directly in a room that hold source files, each with its README.
std::vector<std::string> SourceFolders(const fs::path& root, const Room& room) {
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(root / room.Folder)) {
        // Sources in deeper folders count too, while a folder without any needs no README.
        if (entry.is_directory() && !SourcesOf(root, entry.path()).empty())
            folders.push_back(entry.path().filename().string());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

void CheckRoomReadmes(const fs::path& root, std::span<const Room> rooms, std::size_t room,
                      std::vector<Violation>& out) {
    const Room& own = rooms[room];
    const std::string name(own.Name);
    const fs::path folder(own.Folder);
    // Speaks for the whole room, while `parts` holds one check for each folder with sources.
    ReadmeCheck whole(name, ReadListed(root, folder / "README.md", rooms, own));
    std::map<std::string, ReadmeCheck> parts;
    for (const auto& part : SourceFolders(root, own))
        parts.emplace(part, ReadmeCheck(name + "/" + part, ReadListed(root, folder / part / "README.md", rooms, own)));
    for (const auto& include : RoomIncludes(root, rooms, room)) {
        const auto from = FolderIn(own, include.File);
        // Not found for files directly in the room, whose folder is "(top)"; the room's README
        // speaks for them.
        auto found = parts.find(from);
        const auto target = RoomOfPath(include.Target, rooms);
        if (!target) continue;
        if (*target != room) {
            // An include of another room has to be listed twice: by the room's README and by that
            // of the including folder.
            whole.NeedRoom(std::string(rooms[*target].Name), include);
            if (found != parts.end()) found->second.NeedRoom(std::string(rooms[*target].Name), include);
            continue;
        }
        const auto to = FolderIn(own, include.Target);
        if (to == from) continue;
        // Includes between folders concern only the folder that makes them. The room's README
        // lists just the folders that its top files include.
        if (found != parts.end()) found->second.NeedFolder(to, include);
        else whole.NeedFolder(to, include);
    }
    // Reports come after the loop, since an entry counts as unused only once all includes are
    // known.
    whole.Report(name, out);
    for (const auto& [part, check] : parts) check.Report(name, out);
}

}  // namespace

// Gives the index in the table, which is also the room's rank. The slash has to follow the folder
// name, so "src/ab/X.h" is not taken for room src/a. An empty path belongs to no room.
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

std::vector<Violation> CheckIncludes(const fs::path& root, std::span<const Room> rooms) {
    std::vector<Violation> out;
    CheckFoldersKnown(root, rooms, out);
    for (std::size_t room = 0; room < rooms.size(); ++room) {
        // A room of the table may be absent from the tree; walking its folder would throw.
        if (!fs::is_directory(root / rooms[room].Folder)) continue;
        // A new graph for each room. Cycles across rooms need no graph, since such a cycle has at
        // least one upward include, which CheckUpward reports.
        FolderGraph folders;
        for (const auto& include : RoomIncludes(root, rooms, room)) {
            CheckUpward(include, room, rooms, out);
            // An include without a room compares unequal to the index, so outside headers drop out
            // here.
            if (RoomOfPath(include.Target, rooms) == room)
                folders.Add(FolderIn(rooms[room], include.File), FolderIn(rooms[room], include.Target), include);
        }
        // Only now is the graph complete; a walk during the loop would miss later edges.
        folders.ReportCycles(rooms[room], out);
    }
    return out;
}

std::vector<Violation> CheckReadmes(const fs::path& root, std::span<const Room> rooms) {
    std::vector<Violation> out;
    for (std::size_t room = 0; room < rooms.size(); ++room) {
        // Rooms outside src/ take part in the include order but need no README.
        if (StartsWith(rooms[room].Folder, "src/") && fs::is_directory(root / rooms[room].Folder))
            CheckRoomReadmes(root, rooms, room, out);
    }
    return out;
}

std::vector<Violation> CheckTree(const fs::path& root, std::span<const Room> rooms) {
    auto out = CheckIncludes(root, rooms);
    auto readmes = CheckReadmes(root, rooms);
    out.insert(out.end(), readmes.begin(), readmes.end());
    return out;
}

std::string Describe(const std::vector<Violation>& violations) {
    std::ostringstream text;
    for (const auto& v : violations) text << v.File << ':' << v.Line << ": " << v.Message << '\n';
    return text.str();
}

}  // namespace layers
