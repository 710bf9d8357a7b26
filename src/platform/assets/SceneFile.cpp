/*
 * Turns scene description files into loaders held by the scene manager. Each file is parsed into
 * templates once, at registration, and the loader keeps those templates, so loading a scene
 * instantiates them without going back to disk.
 */
#include "platform/assets/SceneFile.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/assets/AssetDataError.h"
#include "platform/assets/Template.h"
#include "platform/core/InputFile.h"
#include "platform/core/JsonInput.h"
#include "platform/scene/SceneManager.h"

namespace platform {
namespace {
constexpr std::string_view kSuffix = ".scene.json";

// Read within the limits of every outside file, so a truncated, huge or too deep file fails here
// with its name and reason.
std::vector<std::shared_ptr<Template>> ReadScene(const std::filesystem::path& file) {
    nlohmann::json scene;
    try {
        scene = JsonInput::ReadFile(file);
    } catch (const InputFileError& e) {
        throw AssetDataError(e.what());
    }
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        throw AssetDataError(file.string() + ": a scene needs an \"objects\" list");
    std::vector<std::shared_ptr<Template>> roots;
    // The root's own name doubles as the template's name; an entry that is not an object is passed
    // on with an empty name so that Template::Read reports it.
    for (const auto& node : scene["objects"])
        roots.push_back(Template::Read(node, file.string(), node.is_object() ? node.value("name", "") : ""));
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
    // With the error code passed in, a folder that is missing or cannot be opened gives an empty
    // walk and a count of 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string fileName = entry.path().filename().string();
        if (!entry.is_regular_file() || !fileName.ends_with(kSuffix)) continue;
        // "Main.scene.json" is registered as "Main"; a throw here ends the walk and keeps the
        // scenes registered before it.
        Register(fileName.substr(0, fileName.size() - kSuffix.size()), entry.path());
        ++count;
    }
    return count;
}

}  // namespace platform
