#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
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
    // name appears when a cycle leads back to it. Each bundle's list is worked out once and kept
    // while the manifest lives.
    const std::vector<std::string>& GetAllDependencies(const std::string& bundle) const;

private:
    const std::vector<std::string>& Direct(const std::string& bundle) const;
    // Gives every bundle named anywhere a number, for the walks.
    void NumberBundles();
    size_t Number(const std::string& bundle);
    std::vector<std::string> Closure(const std::string& bundle) const;

    std::map<std::string, std::vector<std::string>> dependencies_;
    std::vector<std::string> names_;                 // by number
    std::unordered_map<std::string, size_t> ids_;    // number by name
    std::vector<std::vector<size_t>> edges_;         // direct dependencies by number
    mutable std::map<std::string, std::vector<std::string>> closures_;
};

}  // namespace platform
