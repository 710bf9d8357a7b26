#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/assets/CachedObject.h"
#include "framework/assets/Reference.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Template.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"

namespace game {

// The record of one loaded asset bundle: its lower-case name, the opened bundle (absent when
// the fetch failed) and a cache of the objects taken from it by name. The cache keeps one
// object per name whatever its kind: the first completed load decides, and an entry holding
// nothing is answered without a new attempt.
class Asset : public Reference, public std::enable_shared_from_this<Asset> {
public:
    explicit Asset(std::string bundleName);
    Asset(std::string bundleName, std::shared_ptr<platform::AssetBundle> bundle);

    template <typename T>
    using Objects = std::optional<std::vector<std::shared_ptr<T>>>;

    // The object of kind T under the full asset path `assetName`: from the cache, else loaded
    // from the bundle, else taken from the asset loaded as a template (the template itself, or
    // its component of kind T).
    template <typename T>
    platform::Task<std::shared_ptr<T>> GetAssetAsync(std::string assetName) {
        auto self = shared_from_this();  // the record may leave the service's map meanwhile
        if (auto cached = assetDict.find(assetName); cached != assetDict.end())
            co_return cached->second.As<T>();
        if (!assetBundle) co_return nullptr;
        auto bundle = assetBundle;
        auto loaded = co_await bundle->LoadAssetAsync<T>(assetName);
        CachedObject result = CachedObject::Of(loaded);
        if (!loaded) {
            auto shape = co_await bundle->LoadAssetAsync<platform::Template>(assetName);
            if (!shape) GAME_LOG_ERROR("GetAssetAsync assetName: " + assetName + " 资源有问题, go为null");
            result = FromTemplate<T>(shape);
        }
        assetDict.try_emplace(assetName, result);
        co_return result.As<T>();
    }

    // The synchronous form, for component kinds: the component of kind T of the template.
    template <typename T>
    std::shared_ptr<T> GetAsset(const std::string& assetName) {
        static_assert(std::is_base_of_v<platform::Component, T>, "GetAsset serves component kinds");
        if (auto cached = assetDict.find(assetName); cached != assetDict.end()) return cached->second.As<T>();
        if (!assetBundle) return nullptr;
        CachedObject result = FromTemplate<T>(assetBundle->LoadAsset<platform::Template>(assetName));
        assetDict.try_emplace(assetName, result);
        return result.As<T>();
    }

    // Every object of kind T in the bundle, each cached under its own short name; nothing
    // without a bundle.
    template <typename T>
    Objects<T> GetAllAssets() {
        if (!assetBundle) return std::nullopt;
        auto all = assetBundle->LoadAllAssets<T>();
        for (auto& object : all) assetDict.try_emplace(object->name, CachedObject::Of(object));
        return all;
    }

    template <typename T>
    platform::Task<Objects<T>> GetAllAssetsAsync() {
        if (!assetBundle)
            co_await platform::NextFrame();
        else
            platform::Log("GetAllAssetsAsync test2");
        co_return std::nullopt;
    }

    // Clears the cache and unloads the bundle with every object loaded from it.
    void Unload();
    // Logs and returns "AssetBundle name: <name> refCount: <count>".
    std::string ToString() const;

    std::map<std::string, CachedObject> assetDict;
    std::string name;
    std::shared_ptr<platform::AssetBundle> assetBundle;

private:
    template <typename T>
    static CachedObject FromTemplate(const std::shared_ptr<platform::Template>& shape) {
        if constexpr (std::is_same_v<T, platform::Template>)
            return CachedObject::Of(shape);
        else if constexpr (std::is_base_of_v<platform::Component, T>)
            return CachedObject::Of(shape ? shape->GetComponent<T>() : nullptr);
        else
            return {};
    }
};

}  // namespace game
