#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Scenes described by data files. A scene file is a JSON object {"objects": [...]} whose entries
// are template descriptions (see Template), one per root object; loading the scene builds each
// tree through the component registry. Files are read and checked when registered, so a malformed
// one fails there with its name.
class SceneFile {
public:
    // Registers the scene `name` with the scene manager, built from `file`.
    static void Register(const std::string& name, const std::filesystem::path& file);
    // Registers every "<Name>.scene.json" in `folder` under its name; returns how many.
    static int RegisterFolder(const std::filesystem::path& folder);
};

}  // namespace platform
