#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/assets/TempDataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/save/SaveFileFormat.h"
#include "progression/save/SaveManager.h"

namespace game::test {

// A writable folder of its own as the save folder, and a save manager opened on it afresh.
class SaveFolder {
public:
    SaveFolder() : previous_(platform::Settings::Get("PersistentDataPath")) {
        platform::Settings::Set("PersistentDataPath", folder_.Path());
        platform::Logger::SetEnabled(false);
        SaveManager::ResetInstance();
    }
    ~SaveFolder() {
        platform::Logger::SetEnabled(true);
        platform::Settings::Set("PersistentDataPath", previous_);
    }

    std::filesystem::path Path(const std::string& relative) const { return folder_.Path(relative); }

    // The manager as a new run finds it: files opened again, archive 0 selected.
    SaveManager& Reopened() const {
        SaveManager::ResetInstance();
        SaveManager::Instance().SetCurrentArchive(0);
        return SaveManager::Instance();
    }

    // The keys stored in a file on disk (null when it does not decode).
    nlohmann::json OnDisk(const std::string& relative) const {
        std::ifstream in(Path(relative), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return platform::SaveFileFormat::Decode(text.str()).data;
    }

private:
    std::string previous_;
    testdata::TempDataFolder folder_;
};

}  // namespace game::test
