#include "platform/assets/SceneFile.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/assets/AssetDataError.h"
#include "platform/assets/Template.h"
#include "platform/scene/SceneManager.h"

namespace platform {
namespace {
constexpr std::string_view kSuffix = ".scene.json";

std::vector<std::shared_ptr<Template>> ReadScene(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetDataError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    const auto scene = nlohmann::json::parse(text.str(), nullptr, false);
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        throw AssetDataError(file.string() + ": a scene needs an \"objects\" list");
    std::vector<std::shared_ptr<Template>> roots;
    for (const auto& node : scene["objects"])
        roots.push_back(Template::Parse(node.dump(), file.string(), node.is_object() ? node.value("name", "") : ""));
    return roots;
}
}  // namespace

void SceneFile::Register(const std::string& name, const std::filesystem::path& file) {
    auto roots = ReadScene(file);
    SceneManager::Register(name, [roots = std::move(roots)] {
        for (const auto& root : roots) root->Instantiate();
    });
}

int SceneFile::RegisterFolder(const std::filesystem::path& folder) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string fileName = entry.path().filename().string();
        if (!entry.is_regular_file() || !fileName.ends_with(kSuffix)) continue;
        Register(fileName.substr(0, fileName.size() - kSuffix.size()), entry.path());
        ++count;
    }
    return count;
}

}  // namespace platform
