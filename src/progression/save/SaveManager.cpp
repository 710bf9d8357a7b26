#include "progression/save/SaveManager.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace game {
namespace {
constexpr const char* kExtension = ".json";

std::unique_ptr<platform::SaveFile> OpenFile(const std::filesystem::path& relative) {
    std::filesystem::path path = SaveManager::SaveFolder() / relative;
    path += kExtension;
    return std::make_unique<platform::SaveFile>(path);
}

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
}  // namespace

std::filesystem::path SaveManager::SaveFolder() {
    return platform::Settings::Get("PersistentDataPath", platform::Settings::DataFolder());
}

void SaveManager::Init() {
    systemFile = OpenFile(FileName(SaveType::System));
}

void SaveManager::SetCurrentArchive(int archive) {
    currentArchive = archive;
    const std::filesystem::path folder = "archive" + std::to_string(archive);
    storeFile = OpenFile(folder / FileName(SaveType::Store));
    gameFile = OpenFile(folder / FileName(SaveType::Game));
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

bool SaveManager::Store(std::string_view key, nlohmann::json value, SaveType type, bool sync) {
    platform::SaveFile* file = File(type);
    if (!file) return false;
    file->Save(key, std::move(value));
    return !sync || file->Flush();
}

std::string SaveManager::LoadError() const {
    std::string error;
    for (const auto* file : {systemFile.get(), gameFile.get(), storeFile.get()})
        if (file && !file->ReadError().empty()) error += (error.empty() ? "" : "\n") + file->ReadError();
    return error;
}

bool SaveManager::Sync(SaveType type) {
    platform::SaveFile* file = File(type);
    return file && file->Flush();
}

bool SaveManager::SaveAllSync() {
    bool written = Sync(SaveType::System);
    written = Sync(SaveType::Game) && written;
    return Sync(SaveType::Store) && written;
}

void SaveManager::ReportUnreadable(std::string_view key, SaveType type, std::string_view why) const {
    GAME_LOG_ERROR("SaveManager: the value of \"" + std::string(key) + "\" in " +
                   File(type)->FilePath().string() + " cannot be read: " + std::string(why));
}

}  // namespace game
