/*
 * Routes each read, store and flush to one of three save files by its SaveType. Init opens the
 * system file, while the game and store files exist only after SetCurrentArchive; before that File
 * logs an error and its callers get null or false. Store changes a value in memory and Flush
 * writes the file out: Sync tells the player of a failure, SaveAllSync leaves it for UnsavedFiles.
 * Repair notes gather during loads until TakeRepairNotes empties them.
 */
#include "progression/save/SaveManager.h"

#include <string>
#include <utility>

#include "framework/core/Port.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "progression/toasts/Toasts.h"

namespace game {
namespace {
constexpr const char* kExtension = ".json";

std::unique_ptr<platform::SaveFile> OpenFile(const std::filesystem::path& relative, platform::FileSystem& files) {
    std::filesystem::path path = SaveManager::SaveFolder() / relative;
    // Appends to the last name as text, so "archive2/store" becomes "archive2/store.json";
    // operator/ would add a path component instead.
    path += kExtension;
    return std::make_unique<platform::SaveFile>(path, files);
}

// These are names on disk as well as in the log: changing one would leave existing saves unfound.
const char* FileName(SaveType type) {
    switch (type) {
        case SaveType::Store:
            return "store";
        case SaveType::Game:
            return "game";
        default:
            return "system";
    }
}

// Keeps every field of `before` that `after` lacks, in objects at the same place in both.
void KeepUnknownFields(const nlohmann::json& before, nlohmann::json& after) {
    // Lists and plain values are taken from `after` whole; only objects merge. {"a":1,"b":{"c":2}}
    // saved over with {"a":5,"b":{}} becomes {"a":5,"b":{"c":2}}, so leaving a key out of an
    // object does not delete it.
    if (!before.is_object() || !after.is_object()) return;
    for (const auto& [key, value] : before.items()) {
        const auto it = after.find(key);
        if (it == after.end())
            after[key] = value;
        else
            KeepUnknownFields(value, *it);
    }
}

// The reason a save was not written, in the player's words.
std::string PlainReason(const std::error_code& error) {
    if (error == std::errc::no_space_on_device) return "存储空间已满";
    if (error == std::errc::read_only_file_system) return "存档文件夹只能读取";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "没有写入存档文件夹的权限";
    if (error == std::errc::file_exists || error == std::errc::not_a_directory ||
        error == std::errc::no_such_file_or_directory || error == std::errc::too_many_symbolic_link_levels)
        return "存档文件夹不可用";
    return error.message();
}
}  // namespace

std::filesystem::path SaveManager::SaveFolder() {
    return platform::Settings::Get("PersistentDataPath", platform::Settings::DataFolder());
}

void SaveManager::Init() {
    systemFile = OpenFile(FileName(SaveType::System), *fileSystem);
}

// Replacing the two files destroys the previous archive's SaveFile objects, so pointers taken from
// them must not be used after a switch.
void SaveManager::SetCurrentArchive(int archive) {
    currentArchive = archive;
    const std::filesystem::path folder = "archive" + std::to_string(archive);
    storeFile = OpenFile(folder / FileName(SaveType::Store), *fileSystem);
    gameFile = OpenFile(folder / FileName(SaveType::Game), *fileSystem);
}

platform::SaveFile* SaveManager::File(SaveType type) const {
    platform::SaveFile* file = nullptr;
    switch (type) {
        case SaveType::Store:
            file = storeFile.get();
            break;
        case SaveType::Game:
            file = gameFile.get();
            break;
        default:
            file = systemFile.get();
            break;
    }
    if (!file)
        GAME_LOG_ERROR(std::string("SaveManager: the ") + FileName(type) +
                       " file is used before an archive is selected");
    return file;
}

const nlohmann::json* SaveManager::Find(std::string_view key, SaveType type) const {
    const platform::SaveFile* file = File(type);
    return file ? file->Find(key) : nullptr;
}

const simdjson::dom::element* SaveManager::FindTree(std::string_view key, SaveType type) const {
    const platform::SaveFile* file = File(type);
    return file ? file->FindTree(key) : nullptr;
}

bool SaveManager::Store(std::string_view key, nlohmann::json value, SaveType type, bool sync) {
    platform::SaveFile* file = File(type);
    if (!file) return false;
    // Only an object keeps fields: a list saved over (a large one still unbuilt) is not looked at.
    if (value.is_object())
        if (const nlohmann::json* before = file->Find(key)) KeepUnknownFields(*before, value);
    // The merge has to be done by now, because this replaces the value the kept fields are copied
    // from.
    file->Save(key, std::move(value));
    // Without `sync`, true means only that the value is held in memory; a write failure shows at a
    // later flush.
    return !sync || Sync(type);
}

std::vector<platform::SaveFile*> SaveManager::OpenFiles() const {
    std::vector<platform::SaveFile*> files;
    // Files not yet opened are skipped without the error File would log. This order is also the
    // order of the lines in LoadError and UnsavedFiles.
    for (auto* file : {systemFile.get(), gameFile.get(), storeFile.get()})
        if (file) files.push_back(file);
    return files;
}

std::string SaveManager::LoadError() const {
    std::string error;
    for (const auto* file : OpenFiles())
        if (!file->ReadError().empty()) error += (error.empty() ? "" : "\n") + file->ReadError();
    return error;
}

void SaveManager::StartAnew() {
    // Set even when every file could be read, since a single record inside a readable file may be
    // what failed.
    startedAnew_ = true;
    for (auto* file : OpenFiles())
        if (!file->ReadError().empty()) file->StartAnew();
}

std::vector<std::string> SaveManager::TakeRepairNotes() {
    // Hands the notes over and leaves the list empty, so each is reported once.
    return std::exchange(repairNotes_, {});
}

bool SaveManager::Sync(SaveType type) {
    return Flush(type, true);
}

bool SaveManager::Flush(SaveType type, bool tellPlayer) {
    platform::SaveFile* file = File(type);
    if (!file) return false;
    if (file->Flush()) return true;
    // A file that could not be read is kept as found on purpose: the start-up error says so.
    auto* toasts = Port<Toasts>::Installed();
    // With no Toasts installed the failure is still returned to the caller.
    if (tellPlayer && toasts && file->ReadError().empty())
        toasts->Show("保存失败：" + PlainReason(file->WriteError()));
    return false;
}

std::string SaveManager::UnsavedFiles() const {
    std::string unsaved;
    // Only files with a write error are listed; if one also has a read error, that is given as the
    // reason instead.
    for (const auto* file : OpenFiles())
        if (file->WriteError())
            unsaved += (unsaved.empty() ? "" : "; ") + file->FilePath().string() + ": " +
                       (file->ReadError().empty() ? file->WriteError().message() : "it could not be read");
    return unsaved;
}

bool SaveManager::SaveAllSync() {
    bool written = Flush(SaveType::System, false);
    // Flush stands before `&&` so that an earlier failure cannot short-circuit it: each file gets
    // its attempt, and one failure still makes the result false.
    written = Flush(SaveType::Game, false) && written;
    return Flush(SaveType::Store, false) && written;
}

void SaveManager::NoteRepairs(std::string_view key, SaveType type,
                              const std::vector<StoredRepair>& repairs) const {
    // File is asked only when there are repairs, so an empty list logs nothing even if the file is
    // not open.
    const platform::SaveFile* file = repairs.empty() ? nullptr : File(type);
    if (!file) return;
    for (const StoredRepair& repair : repairs) {
        GAME_LOG_ERROR("SaveManager: the part " + repair.path + " of \"" + std::string(key) + "\" in " +
                       file->FilePath().string() + " cannot be read (" + repair.problem + ") and is left at its default");
        // The part's path is a JSON pointer with its own leading slash, so "/Lv" in "PlayerVo"
        // reads "store.json PlayerVo/Lv".
        repairNotes_.push_back(file->FilePath().filename().string() + " " + std::string(key) + repair.path);
    }
}

void SaveManager::ReportUnreadable(std::string_view key, SaveType type, std::string_view why) const {
    // Needs an open file: Load gets here only after Find has returned a value from it.
    GAME_LOG_ERROR("SaveManager: the value of \"" + std::string(key) + "\" in " +
                   File(type)->FilePath().string() + " cannot be read: " + std::string(why));
}

}  // namespace game
