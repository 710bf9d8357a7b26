#include "data/ShippedData.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "config/ConfigManager.h"
#include "config/TableFile.h"
#include "framework/assets/AssetManager.h"
#include "platform/core/Settings.h"
#include "platform/scene/MainLoop.h"

namespace game::test {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

std::filesystem::path DataFolder() {
    const char* env = std::getenv("GAME_DATA_DIR");
    return env && *env ? std::filesystem::path(env) : std::filesystem::path(GAME_DATA_DIR);
}

std::filesystem::path BundleFolder(const std::string& resourceFolder) {
    return DataFolder() / "AssetBundles" / "Android" / Lower(resourceFolder);
}

std::filesystem::path LineupFile() {
    return BundleFolder("Config/Combat") / "CombatMonsterConfig.json";
}

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
    auto text = ReadTextFile(path);
    if (!text) throw std::runtime_error("cannot read " + path.string());
    return nlohmann::json::parse(*text);
}

std::shared_ptr<const Tables> PrepareShippedTables() {
    // Bundle mode through the asset service over the shipped data folder, as the game loads it.
    platform::Settings::Load(DataFolder().string());
    AssetManager::useAssetBundle = true;
    AssetManager::ResetInstance();
    ConfigManager::ResetInstance();
    auto& config = ConfigManager::Instance();
    auto task = config.Prepare();
    platform::MainLoop::RunUntilDone(task, 100);
    if (!task.IsDone()) throw std::runtime_error("Prepare did not finish");
    task.Result();  // rethrows the load error
    return config.tables;
}

}  // namespace game::test
