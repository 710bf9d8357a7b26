#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"

namespace game {

// One asset of a downloadable-bundle manifest: which bundle and folder hold it.
struct AssetData {
    int32_t bundle = 0;  // index into AssetsManifest::bundles
    int32_t dir = 0;     // index into AssetsManifest::dirs
    std::string name;
};

// The stored manifest of a download scheme the game does not use (kept for its address,
// Utility::AssetsManifestAsset).
class AssetsManifest : public platform::ScriptableObject {
public:
    std::string downloadURL;
    std::vector<std::string> activeVariants;
    std::vector<std::string> bundles;
    std::vector<std::string> dirs;
    std::vector<AssetData> assets;
};

}  // namespace game
