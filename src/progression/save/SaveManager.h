#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "framework/core/Singleton.h"
#include "platform/save/SaveFile.h"
#include "progression/save/JsonFields.h"
#include "progression/save/SaveType.h"
#include "progression/save/StoredValue.h"

namespace game {

// The only way to the save data: the system file, and the game and store files of the selected
// archive, under the writable folder (setting "PersistentDataPath"). A save replaces a key's value
// in memory, serialised at once; a flush writes the whole file to storage.
class SaveManager : public Singleton<SaveManager> {
public:
    std::unique_ptr<platform::SaveFile> systemFile;
    std::unique_ptr<platform::SaveFile> gameFile;
    std::unique_ptr<platform::SaveFile> storeFile;
    int currentArchive = 0;

    // Selects the archive and opens its store file, then its game file.
    void SetCurrentArchive(int archive);

    // The stored value, or nothing when the key is absent (or its value cannot be read, which is
    // logged with the key and the file).
    template <typename T>
    std::optional<T> Load(std::string_view key, SaveType type) const {
        const nlohmann::json* value = Find(key, type);
        if (!value) return std::nullopt;
        std::string why;
        std::optional<T> read = ReadStoredValue<T>(*value, why);
        if (!read) ReportUnreadable(key, type, why);
        return read;
    }

    template <typename T>
    T Load(std::string_view key, T defaultValue, SaveType type) const {
        std::optional<T> value = Load<T>(key, type);
        return value ? std::move(*value) : std::move(defaultValue);
    }

    // Stores a copy of the value; with `sync` the file is flushed at once. False when the file is
    // not open or the flush failed.
    template <typename T>
    bool Save(std::string_view key, const T& value, SaveType type, bool sync) {
        return Store(key, nlohmann::json(value), type, sync);
    }

    // Why an open save file and its backup could not be read, each named; empty when every open
    // file loaded or was new. Such a file is never written over.
    std::string LoadError() const;

    bool Sync(SaveType type);
    // Flushes the system, game and store files, in this order; true when all three were written.
    bool SaveAllSync();

    // The folder of the save files: the setting "PersistentDataPath", else the packaged data folder.
    static std::filesystem::path SaveFolder();

protected:
    void Init() override;

private:
    friend class Singleton<SaveManager>;
    SaveManager() = default;

    platform::SaveFile* File(SaveType type) const;
    const nlohmann::json* Find(std::string_view key, SaveType type) const;
    bool Store(std::string_view key, nlohmann::json value, SaveType type, bool sync);
    void ReportUnreadable(std::string_view key, SaveType type, std::string_view why) const;
};

}  // namespace game
