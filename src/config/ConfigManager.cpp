/*
 * Builds the design tables from JSON text and publishes them as one shared root. Prepare obtains
 * the bundle when bundles are in use, then passes LoadJson to PrepareTables, which calls for the
 * documents, checks the result and stores it. LoadJson is static and reaches the bundle through
 * the singleton, so the bundle has to be stored before the build starts.
 */
#include "config/ConfigManager.h"

#include <algorithm>
#include <optional>

#include "config/Consts.h"
#include "config/ResConsts.h"
#include "config/TableFile.h"
#include "framework/assets/AssetManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace game {

namespace {

// A null bundle and an absent asset both give nullopt, which LoadJson turns into one
// TableFileNotFound.
std::optional<std::string> BundleText(const std::shared_ptr<platform::AssetBundle>& bundle, const std::string& path) {
    auto asset = bundle ? bundle->LoadAsset<platform::TextAsset>(path) : nullptr;
    if (!asset) return std::nullopt;
    return asset->text;
}

// Random drops pick among the category-0 rows of a colour: every colour needs one.
void CheckDropColors(const TbEquip& equips) {
    // An empty table already fails at colour 0.
    for (int color = 0; color < Consts::ColorCount; ++color) {
        const auto& rows = equips.DataList();
        if (std::none_of(rows.begin(), rows.end(),
                         [color](const auto& row) { return row->Color == color && row->Category == 0; }))
            throw TableLoadError("TbEquip: no category-0 equipment row of colour " + std::to_string(color));
    }
}

}  // namespace

platform::Task<void> ConfigManager::Prepare() {
    if (AssetManager::useAssetBundle()) {
        auto record = co_await AssetManager::Instance().GetAssetBundle(ResConsts::TableConfigJson);
        if (!record || !record->assetBundle)
            throw TableLoadError(std::string("table bundle not found: ") + ResConsts::TableConfigJson);
        assetBundle = record->assetBundle;
    }
    PrepareTables(&ConfigManager::LoadJson);
}

void ConfigManager::PrepareTables(const Tables::JsonLoader& loader) {
    // The new root stays local until the drop check passes, so a throw up to that point leaves the
    // previous tables in place.
    auto built = std::make_shared<const Tables>(loader);
    CheckDropColors(built->TbEquip());
    tables = std::move(built);
    // This check reads the stored root, so when it throws, the new tables are already installed.
    auto buff = tables->TbBuff().Get(1, 1);
    if (!buff) throw TableLoadError("TbBuff: no row (1, 1)");
    GAME_LOG("1 buff name: " + buff->Name);
    platform::Log("== ConfigManager Prepare Success ==");
}

TableDocument ConfigManager::LoadJson(const std::string& file) {
    std::string path = TableAssetPath(file);
    if (AssetManager::useAssetBundle()) {
        auto text = BundleText(Instance().assetBundle, path);
        if (!text) throw TableFileNotFound(path);
        return ParseTableText(file, *text);
    }
    return ParseTableText(file, ReadTableFile(FileRoot() / path));
}

std::filesystem::path ConfigManager::FileRoot() {
    std::string root = platform::Settings::Get("TablesRoot");
    return root.empty() ? std::filesystem::current_path() : std::filesystem::path(root);
}

}  // namespace game
