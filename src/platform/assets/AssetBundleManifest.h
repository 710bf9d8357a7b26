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
    // Throws JsonFieldError (naming the bundle) unless the record is an object of lists of bundle
    // names, each a relative path that stays inside the bundle folder.
    static std::shared_ptr<AssetBundleManifest> FromJson(const nlohmann::json& record);

    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
    // Every bundle reached through the dependencies, each once, depth first; the bundle's own
    // name appears when a cycle leads back to it. Each bundle's list is worked out once.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

private:
    const std::vector<std::string>& Direct(const std::string& bundle) const;
    std::vector<std::string> Closure(const std::string& bundle) const;

    std::map<std::string, std::vector<std::string>> dependencies_;
    mutable std::map<std::string, std::vector<std::string>> closures_;
};

}  // namespace platform
