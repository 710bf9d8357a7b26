/*
 * Reads bundle dependencies from JSON and answers which bundles another one needs, directly or
 * through others. FromJson checks and lower-cases the names, fills the dependency map, and then
 * numbers every bundle so that Closure can walk indexes instead of strings. GetAllDependencies
 * caches each walk's result, writing to the cache even though it is const, and without a lock.
 */
#include "platform/assets/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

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
            // Names that differ only in case share one list: "UI": ["a"] and "ui": ["b"] give "ui"
            // both a and b. An empty list still creates the key, so the bundle is listed.
            auto& list = manifest->dependencies_[BundleName(bundle)];
            for (size_t i = 0; i < deps.size(); ++i) {
                try {
                    if (!deps[i].is_string()) throw JsonFieldError("expected a bundle name");
                    list.push_back(BundleName(deps[i].get<std::string>()));
                } catch (JsonFieldError& e) {
                    // The position is added first and the bundle name by the outer catch, so a bad
                    // second item of "ui" is located by "[1]" and then "ui".
                    throw e.Within("[" + std::to_string(i) + "]");
                }
            }
        } catch (JsonFieldError& e) {
            throw e.Within(bundle);
        }
    }
    // Has to come after the map is complete, since Closure sees only numbered bundles and edges.
    manifest->NumberBundles();
    return manifest;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (auto& [bundle, deps] : dependencies_) names.push_back(bundle);
    return names;
}

const std::vector<std::string>& AssetBundleManifest::Direct(const std::string& bundle) const {
    static const std::vector<std::string> none;
    // Keys are lower case and the name is compared as given, so callers must pass it in lower
    // case.
    auto it = dependencies_.find(bundle);
    return it == dependencies_.end() ? none : it->second;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
    return Direct(bundle);
}

const std::vector<std::string>& AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    auto cached = closures_.find(bundle);
    // Map nodes do not move, so references returned earlier stay valid as more lists are added. An
    // unknown name is cached too, with an empty list.
    if (cached == closures_.end()) cached = closures_.emplace(bundle, Closure(bundle)).first;
    return cached->second;
}

size_t AssetBundleManifest::Number(const std::string& bundle) {
    // The next number is the current size of names_; names_ and edges_ grow together, so a number
    // indexes both.
    auto [it, added] = ids_.try_emplace(bundle, names_.size());
    if (added) {
        names_.push_back(bundle);
        edges_.emplace_back();
    }
    return it->second;
}

void AssetBundleManifest::NumberBundles() {
    for (const auto& [bundle, deps] : dependencies_) {
        const size_t from = Number(bundle);
        for (const auto& dep : deps) {
            const size_t to = Number(dep);
            // Indexed afresh each time, because Number may grow edges_ and would invalidate a
            // reference held across the call.
            edges_[from].push_back(to);
        }
    }
}

std::vector<std::string> AssetBundleManifest::Closure(const std::string& bundle) const {
    std::vector<std::string> all;
    auto start = ids_.find(bundle);
    if (start == ids_.end()) return all;
    // Depth first over the numbered bundles with an explicit stack, so a long chain cannot
    // exhaust the call stack.
    struct Step {
        size_t bundle;
        // Position of the next edge to follow, so the walk resumes here once a dependency's own
        // branch is finished.
        size_t next;
    };
    // The start is not marked as seen, which is how a cycle lists it: with a needing b and b
    // needing a, the result for a is b, a.
    std::vector<bool> seen(names_.size());
    std::vector<Step> stack{{start->second, 0}};
    while (!stack.empty()) {
        Step& top = stack.back();
        if (top.next == edges_[top.bundle].size()) {
            stack.pop_back();
            continue;
        }
        // Advances the position before the push below, which may reallocate the stack and leave
        // top dangling.
        const size_t dependency = edges_[top.bundle][top.next++];
        if (seen[dependency]) continue;
        seen[dependency] = true;
        all.push_back(names_[dependency]);
        stack.push_back({dependency, 0});
    }
    return all;
}

}  // namespace platform
