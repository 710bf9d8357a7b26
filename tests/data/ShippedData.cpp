#include "data/ShippedData.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "config/ConfigManager.h"
#include "config/TableFile.h"
#include "platform/scene/MainLoop.h"

namespace game::test {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A bundle folder: its assets are the files in it, found by the file name of the asset path.
class FolderBundle : public ITableBundle {
public:
    explicit FolderBundle(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::optional<std::string> LoadText(const std::string& assetName) const override {
        return ReadTextFile(folder_ / Lower(std::filesystem::path(assetName).filename().string()));
    }

private:
    std::filesystem::path folder_;
};

// Bundle mode over the shipped bundle folders; a folder that does not exist yields no bundle.
class FolderAssets : public ITableAssets {
public:
    bool UseAssetBundle() const override { return true; }
    platform::Task<std::shared_ptr<const ITableBundle>> GetAssetBundle(const std::string& folder) override {
        auto path = BundleFolder(folder);
        if (!std::filesystem::is_directory(path)) co_return nullptr;
        co_return std::make_shared<FolderBundle>(path);
    }
};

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
    auto& config = ConfigManager::Instance();
    config.SetAssets(std::make_shared<FolderAssets>());
    auto task = config.Prepare();
    platform::MainLoop::RunUntilDone(task, 100);
    if (!task.IsDone()) throw std::runtime_error("Prepare did not finish");
    task.Result();  // rethrows the load error
    return config.tables;
}

}  // namespace game::test
