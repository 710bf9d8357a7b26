#include "config/ConfigManager.h"

#include "config/ResConsts.h"
#include "config/TableFile.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace game {

platform::Task<void> ConfigManager::Prepare() {
    if (assets_ && assets_->UseAssetBundle()) {
        auto bundle = co_await assets_->GetAssetBundle(ResConsts::TableConfigJson);
        if (!bundle) throw TableLoadError(std::string("table bundle not found: ") + ResConsts::TableConfigJson);
        assetBundle = std::move(bundle);
    }
    PrepareTables(&ConfigManager::LoadJson);
}

void ConfigManager::PrepareTables(const Tables::JsonLoader& loader) {
    tables = std::make_shared<const Tables>(loader);
    auto buff = tables->TbBuff().Get(1, 1);
    if (!buff) throw TableLoadError("TbBuff: no row (1, 1)");
    platform::Log("1 buff name: " + buff->Name);
    platform::Log("== ConfigManager Prepare Success ==");
}

nlohmann::json ConfigManager::LoadJson(const std::string& file) {
    std::string path = TableAssetPath(file);
    const auto& bundle = Instance().assetBundle;
    auto text = bundle ? bundle->LoadText(path) : ReadTextFile(FileRoot() / path);
    if (!text) throw TableFileNotFound(bundle ? path : (FileRoot() / path).string());
    return ParseTableText(file, *text);
}

std::filesystem::path ConfigManager::FileRoot() {
    std::string root = platform::Settings::Get("TablesRoot");
    return root.empty() ? std::filesystem::current_path() : std::filesystem::path(root);
}

}  // namespace game
