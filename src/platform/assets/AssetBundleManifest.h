#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/assets/AssetObject.h"

namespace platform {

// The build's bundle manifest: for every bundle, the bundles it depends on directly.
// Stored as one JSON object of lower-case bundle name to a list of names.
class AssetBundleManifest : public AssetObject {
public:
    // Throws std::invalid_argument when the record is not an object of string lists.
    static std::shared_ptr<AssetBundleManifest> FromJson(const nlohmann::json& record);

    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
    // Every bundle reached through the dependencies, each once, depth first; the bundle's own
    // name appears when a cycle leads back to it.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

private:
    std::map<std::string, std::vector<std::string>> dependencies_;
};

}  // namespace platform
