/*
 * Locates the shipped data and reads it for the tests. The path helpers all build on DataFolder,
 * so one setting moves them together, and PrepareShippedTables hands the same folder to the shared
 * fight data.
 */
#include "data/ShippedData.h"

#include <stdexcept>

#include "config/TableFile.h"
#include "platform/assets/AssetPath.h"
#include "platform/core/JsonInput.h"
#include "support/FightDriver.h"

namespace game::test {

std::filesystem::path DataFolder() {
    const char* env = std::getenv("GAME_DATA_DIR");
    // An unset or empty environment variable falls back to the GAME_DATA_DIR macro fixed at build
    // time.
    return env && *env ? std::filesystem::path(env) : std::filesystem::path(GAME_DATA_DIR);
}

std::filesystem::path BundleFolder(const std::string& resourceFolder) {
    return DataFolder() / "AssetBundles" / "Android" / platform::AssetPath::ToLower(resourceFolder);
}

std::filesystem::path LineupFile() {
    return BundleFolder("Config/Combat") / "CombatMonsterConfig.json";
}

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
    return platform::JsonInput::ReadFile(path);
}

std::shared_ptr<const Tables> PrepareShippedTables() {
    // Loaded the game's way: bundle mode through the asset service over the shipped data folder.
    return ShippedFightData::Get(DataFolder().string()).tables;
}

}  // namespace game::test
