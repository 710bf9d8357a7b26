#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/assets/Asset.h"
#include "framework/assets/AssetBundleLoader.h"
#include "framework/assets/AssetLoader.h"
#include "framework/core/Singleton.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/Material.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Template.h"
#include "platform/async/Scheduler.h"

namespace game {

// An operation the current loader mode does not offer.
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The one service through which the game loads content by resource path: a "/"-separated path
// below "Assets/GameResources/" whose folder is the asset bundle (named by the folder in lower
// case). Images, materials and shaders are looked for first in the shared bundles. Bundle
// records are shared and reference-counted; every bundle file is fetched once per record. Every
// operation continues on the main loop. A failed fetch or a missing asset is logged and yields
// nothing; a path without a folder, or one that could leave the data folder, fails with
// std::invalid_argument.
class AssetManager : public Singleton<AssetManager> {
public:
    // Whether the run loads from asset bundles; read when the service is made.
    static bool& useAssetBundle();

    // The object of kind T at the resource path; nothing for an empty path.
    template <typename T>
    platform::Task<std::shared_ptr<T>> GetAsset(std::string path) {
        if (path.empty()) co_return nullptr;
        std::string fullPath = FullAssetPath(path, DefaultExtension<T>());
        CheckResourcePath(path, fullPath);
        if (IsEditorMode()) {
            auto object = co_await assetLoader->GetAsset(platform::AssetKind::Of<T>(), fullPath);
            co_return std::dynamic_pointer_cast<T>(object);
        }
        auto record = co_await LocateRecord(path, fullPath);
        record->Retain();
        auto object = co_await record->template GetAssetAsync<T>(fullPath);
        co_return object;
    }
    platform::Task<std::shared_ptr<platform::Template>> GetTemplate(std::string path);
    platform::Task<std::shared_ptr<platform::Sprite>> GetSprite(std::string path);

    // The record of the bundle (any case), gaining a reference; nothing in editor mode.
    platform::Task<std::shared_ptr<Asset>> GetAssetBundle(std::string name);
    platform::Task<void> LoadAssetBundles(std::vector<std::string> names);
    void UnloadAssetBundle(const std::string& name);

    template <typename T>
    platform::Task<Asset::Objects<T>> GetAllAssets(std::string name) {
        if (IsEditorMode())
            throw NotSupportedError(
                "GetAllAssets只支持assetbundle模式, 可以使用 AssetManager.useAssetBundle 判断");
        auto record = co_await GetAssetBundle(std::move(name));
        co_return record->template GetAllAssets<T>();
    }

    // The shared bundle's record when it holds the asset (compared as a lower-case full path).
    platform::Task<std::shared_ptr<Asset>> CheckCommonAssetBundle(std::string sharedName,
                                                                  std::string fullPath);
    // Starts loading the bundle manifest without waiting for it.
    void LoadAssetBundleManifest();

    static std::string BuildGameResourcesUrl(std::string_view path);
    // The bundle's address in the packaged data folder; std::invalid_argument for a name that
    // could leave the bundle folder or on a platform without a bundle folder.
    static std::string BuildAssetBundleUrl(std::string_view name);

    void ConfigCommonAssetBundleNames(std::string shaders, std::string mats, std::string textures,
                                      std::string sprites);
    void SetProgress(std::function<void(float)> sink);
    void Report(float value);
    bool IsEditorMode() const;

    std::shared_ptr<AssetLoader> assetLoader;
    std::shared_ptr<platform::AssetBundleManifest> assetBundleManifest;
    std::map<std::string, std::shared_ptr<Asset>> assetBundleDict;
    std::map<std::string, std::vector<std::string>> dependenciesDict;
    std::map<std::string, platform::SharedTask<std::shared_ptr<platform::AssetBundle>>> assetBundleTaskDict;
    std::function<void(float)> progress;
    std::string CommonShaders = "CommonShaders";
    std::string CommonMats = "CommonMats";
    std::string CommonTextures = "CommonTextures";
    std::string CommonSprites = "CommonSprites";

protected:
    void Init() override;

private:
    // The extension a kind supplies to a path without one.
    template <typename T>
    static std::string_view DefaultExtension() {
        using namespace platform;
        if constexpr (std::is_same_v<T, Sprite> || std::is_same_v<T, Texture>)
            return ".png";
        else if constexpr (std::is_base_of_v<Material, T>)
            return ".mat";
        else if constexpr (std::is_base_of_v<Shader, T>)
            return ".shader";
        else if constexpr (std::is_base_of_v<ScriptableObject, T> && !std::is_same_v<T, ScriptableObject>)
            return ".asset";
        else
            return ".prefab";
    }

    static std::string FullAssetPath(std::string_view path, std::string_view defaultExtension);
    static void CheckResourcePath(const std::string& path, const std::string& fullPath);
    static void RefuseResourcePath(const std::string& path, const std::string& fullPath);

    std::shared_ptr<AssetBundleLoader> BundleLoader() const;
    platform::Task<std::shared_ptr<Asset>> LocateRecord(std::string path, std::string fullPath);
    platform::Task<std::shared_ptr<Asset>> GetAssetBundleDependence(std::string name);
    platform::Task<void> LoadDependencies(std::string name);
    platform::Task<void> RunManifestLoad();
    platform::Task<void> WaitForManifest();
    bool ManifestLoading() const;

    platform::Task<void> manifestLoad_;
};

}  // namespace game
