#include "platform/assets/AssetBundleManifest.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "platform/assets/AssetPath.h"

namespace platform {

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(const nlohmann::json& record) {
    if (!record.is_object()) throw std::invalid_argument("manifest is not a JSON object");
    auto manifest = std::make_shared<AssetBundleManifest>();
    manifest->name = "AssetBundleManifest";
    for (auto& [bundle, deps] : record.items()) {
        if (!deps.is_array()) throw std::invalid_argument("manifest entry " + bundle + " is not a list");
        auto& list = manifest->dependencies_[AssetPath::ToLower(bundle)];
        for (auto& dep : deps) {
            if (!dep.is_string())
                throw std::invalid_argument("manifest entry " + bundle + " holds a non-text name");
            list.push_back(AssetPath::ToLower(dep.get<std::string>()));
        }
    }
    return manifest;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (auto& [bundle, deps] : dependencies_) names.push_back(bundle);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
    auto it = dependencies_.find(bundle);
    return it == dependencies_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    std::vector<std::string> all;
    std::set<std::string> seen;
    std::function<void(const std::string&)> visit = [&](const std::string& from) {
        for (auto& dep : GetDirectDependencies(from))
            if (seen.insert(dep).second) {
                all.push_back(dep);
                visit(dep);
            }
    };
    visit(bundle);
    return all;
}

}  // namespace platform
