#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"
#include "platform/save/SaveFile.h"
#include "progression/save/JsonFields.h"
#include "progression/save/SaveType.h"
#include "progression/save/StoredValue.h"

namespace game {

// A save that cannot be read: no new player is started over it until the player says so.
class UnreadableSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The only way to the save data: the system file, and the game and store files of the selected
// archive, under the writable folder (setting "PersistentDataPath"). A save replaces a key's value
// in memory, serialised at once; a flush writes the whole file to storage.
class SaveManager : public Singleton<SaveManager> {
public:
    std::unique_ptr<platform::SaveFile> systemFile;
    std::unique_ptr<platform::SaveFile> gameFile;
    std::unique_ptr<platform::SaveFile> storeFile;
    int currentArchive = 0;
    // The files the archive's save files are opened on at SetCurrentArchive (tests fail steps).
    platform::FileSystem* fileSystem = &platform::FileSystem::Posix();

    // Selects the archive and opens its store file, then its game file.
    void SetCurrentArchive(int archive);

    // The stored value, or nothing when the key is absent (or its value cannot be read, which is
    // logged with the key and the file). A part that cannot be read is left at its default, logged
    // and noted for the player (TakeRepairNotes).
    template <typename T>
    std::optional<T> Load(std::string_view key, SaveType type) const {
        const nlohmann::json* value = Find(key, type);
        if (!value) return std::nullopt;
        std::string why;
        std::vector<StoredRepair> repairs;
        std::optional<T> read = ReadStoredValue<T>(*value, why, &repairs);
        if (!read) ReportUnreadable(key, type, why);
        NoteRepairs(key, type, repairs);
        return read;
    }

    template <typename T>
    T Load(std::string_view key, T defaultValue, SaveType type) const {
        std::optional<T> value = Load<T>(key, type);
        return value ? std::move(*value) : std::move(defaultValue);
    }

    // Stores a copy of the value; with `sync` the file is flushed at once. False when the file is
    // not open or the flush failed. Fields of the stored object (and of objects inside it) that
    // the new value does not have, as written by another version, are kept.
    template <typename T>
    bool Save(std::string_view key, const T& value, SaveType type, bool sync) {
        return Store(key, nlohmann::json(value), type, sync);
    }

    // Why an open save file and its backup could not be read, each named; empty when every open
    // file loaded or was new. Such a file is never written over until StartAnew.
    std::string LoadError() const;
    // The player chose a new game over what could not be read: files that could not be read
    // start empty and are written at their next flush (their damaged copies stay set aside), and
    // a record that cannot be read may be replaced.
    void StartAnew();
    bool StartedAnew() const { return startedAnew_; }
    bool HasKey(std::string_view key, SaveType type) const { return Find(key, type) != nullptr; }
    // The stored value as it stands, or nullptr when the key is absent: for readers that check
    // its parts themselves (a saved list read item by item).
    const nlohmann::json* Find(std::string_view key, SaveType type) const;
    // The stored value as the parsed tree while it is not built (platform::SaveFile::FindTree),
    // for a reader of a large list; else nullptr, and Find gives it.
    const simdjson::dom::element* FindTree(std::string_view key, SaveType type) const;
    // Logs each part of the key's value left at its default and notes it for the player.
    void NoteRepairs(std::string_view key, SaveType type, const std::vector<StoredRepair>& repairs) const;
    // "<file> <key><part>" of each part left at its default since the last call, for the player.
    std::vector<std::string> TakeRepairNotes();

    // Flushes the file; a failure is told to the player ("保存失败" and the reason) and returned.
    bool Sync(SaveType type);
    // Flushes the system, game and store files, in this order; true when all three were written.
    // It runs as the game goes away (pause, quit): a failure is not toasted but kept for
    // UnsavedFiles, which the quit step reports.
    bool SaveAllSync();
    // Each open file whose last flush failed, with the reason; empty when every flush was made.
    std::string UnsavedFiles() const;

    // The folder of the save files: the setting "PersistentDataPath", else the packaged data folder.
    static std::filesystem::path SaveFolder();

protected:
    void Init() override;

private:
    friend class Singleton<SaveManager>;
    SaveManager() = default;

    platform::SaveFile* File(SaveType type) const;
    bool Flush(SaveType type, bool tellPlayer);
    bool Store(std::string_view key, nlohmann::json value, SaveType type, bool sync);
    void ReportUnreadable(std::string_view key, SaveType type, std::string_view why) const;
    std::vector<platform::SaveFile*> OpenFiles() const;

    mutable std::vector<std::string> repairNotes_;
    bool startedAnew_ = false;
};

}  // namespace game
