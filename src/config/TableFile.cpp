#include "config/TableFile.h"

#include <fstream>
#include <iterator>

#include "config/ResConsts.h"
#include "config/tables/TableErrors.h"
#include "framework/assets/AssetManager.h"

namespace game {

std::string TableAssetPath(std::string_view file) {
    return AssetManager::BuildGameResourcesUrl(ResConsts::TableConfigJson) + "/" + std::string(file) + ".json";
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

nlohmann::json ParseTableText(std::string_view file, std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw TableLoadError(std::string(file) + ".json: not valid JSON: " + e.what());
    }
}

}  // namespace game
