#include "platform/assets/AssetBundleManifest.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/assets/AssetPath.h"
#include "platform/core/JsonInput.h"

namespace platform {

namespace {
// A bundle name is a path below the platform folder that stays inside it.
std::string BundleName(const std::string& name) {
    if (!AssetPath::IsSafeRelative(name)) throw JsonFieldError("expected a bundle name inside the bundle folder");
    return AssetPath::ToLower(name);
}
}  // namespace

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(const nlohmann::json& record) {
    if (!record.is_object()) throw JsonFieldError("expected an object of bundle names to lists of names");
    auto manifest = std::make_shared<AssetBundleManifest>();
    manifest->name = "AssetBundleManifest";
    for (auto& [bundle, deps] : record.items()) {
        try {
            if (!deps.is_array()) throw JsonFieldError("expected a list of bundle names");
            auto& list = manifest->dependencies_[BundleName(bundle)];
            for (size_t i = 0; i < deps.size(); ++i) {
                try {
                    if (!deps[i].is_string()) throw JsonFieldError("expected a bundle name");
                    list.push_back(BundleName(deps[i].get<std::string>()));
                } catch (JsonFieldError& e) {
                    throw e.Within("[" + std::to_string(i) + "]");
                }
            }
        } catch (JsonFieldError& e) {
            throw e.Within(bundle);
        }
    }
    return manifest;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (auto& [bundle, deps] : dependencies_) names.push_back(bundle);
    return names;
}

const std::vector<std::string>& AssetBundleManifest::Direct(const std::string& bundle) const {
    static const std::vector<std::string> none;
    auto it = dependencies_.find(bundle);
    return it == dependencies_.end() ? none : it->second;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
    return Direct(bundle);
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    auto cached = closures_.find(bundle);
    if (cached == closures_.end()) cached = closures_.emplace(bundle, Closure(bundle)).first;
    return cached->second;
}

std::vector<std::string> AssetBundleManifest::Closure(const std::string& bundle) const {
    // Depth first with an explicit stack, so a long chain cannot exhaust the call stack.
    struct Step {
        const std::vector<std::string>* dependencies;
        size_t next;
    };
    std::vector<std::string> all;
    std::unordered_set<std::string> seen;
    std::vector<Step> stack{{&Direct(bundle), 0}};
    while (!stack.empty()) {
        Step& top = stack.back();
        if (top.next == top.dependencies->size()) {
            stack.pop_back();
            continue;
        }
        const std::string& dependency = (*top.dependencies)[top.next++];
        if (!seen.insert(dependency).second) continue;
        all.push_back(dependency);
        stack.push_back({&Direct(dependency), 0});
    }
    return all;
}

}  // namespace platform
