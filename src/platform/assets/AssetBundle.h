#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetKind.h"
#include "platform/assets/AssetObject.h"
#include "platform/async/Task.h"

namespace platform {

// How a bundle fetch failed: the request could not reach the bundle, or what it read was unusable.
enum class WebRequestResult { ConnectionError, ProtocolError, DataProcessingError };

// A failed bundle fetch: what went wrong, the detail of the response, and the address asked for.
class WebRequestError : public std::runtime_error {
public:
    WebRequestError(WebRequestResult result, std::string message, std::string responseText, std::string url)
        : std::runtime_error(message + ": " + url),
          result(result),
          message(std::move(message)),
          responseText(std::move(responseText)),
          url(std::move(url)) {}

    WebRequestResult result;
    std::string message;
    std::string responseText;
    std::string url;
};

// An opened asset bundle. A bundle is a folder of the packaged data folder,
// AssetBundles/<platform folder>/<lower-case resource folder>/: the files directly in it are
// the assets of that resource folder, and a tree Assets/GameResources/... inside it holds assets
// of other folders under their own paths (so the shared bundles can hold images, materials and
// shaders of many folders). Hidden files (".name") are not assets. A regular file at the address
// is the bundle manifest: a bundle with the one asset "AssetBundleManifest".
// Asset names are lower-case full paths ("assets/gameresources/sprites/common/x.png"); loading
// matches names case-insensitively and yields nothing for a missing asset or one of another kind.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // Opens the bundle at `address` on a later frame; a missing or unreadable bundle fails the
    // task with a WebRequestError.
    static Task<std::shared_ptr<AssetBundle>> Fetch(std::string address);
    // Opens at once; throws WebRequestError.
    static std::shared_ptr<AssetBundle> Open(const std::string& address);
    // Opens at once; nothing when the bundle cannot be opened.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);

    // The bundle's name: its folder below AssetBundles/<platform folder>/.
    const std::string& Name() const { return name_; }
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(std::string_view assetName) const;

    std::shared_ptr<AssetObject> LoadAsset(std::string_view assetName, const AssetKind& kind);
    template <typename T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        return std::dynamic_pointer_cast<T>(LoadAsset(assetName, AssetKind::Of<T>()));
    }

    // The same load, completing on the next frame.
    Task<std::shared_ptr<AssetObject>> LoadAssetAsync(std::string assetName, const AssetKind& kind);
    template <typename T>
    Task<std::shared_ptr<T>> LoadAssetAsync(std::string assetName) {
        auto object = co_await LoadAssetAsync(std::move(assetName), AssetKind::Of<T>());
        co_return std::dynamic_pointer_cast<T>(object);
    }

    // Every asset of the kind, in name order.
    std::vector<std::shared_ptr<AssetObject>> LoadAllAssets(const AssetKind& kind);
    template <typename T>
    std::vector<std::shared_ptr<T>> LoadAllAssets() {
        std::vector<std::shared_ptr<T>> typed;
        for (auto& object : LoadAllAssets(AssetKind::Of<T>()))
            typed.push_back(std::dynamic_pointer_cast<T>(object));
        return typed;
    }

    // Closes the bundle: it lists and loads nothing more. Objects already loaded stay valid for
    // whoever holds them (they are shared-owned), whichever form is asked for.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return unloaded_; }

private:
    struct Entry {
        std::string file;
        std::shared_ptr<AssetObject> loaded;
    };
    static std::shared_ptr<AssetBundle> OpenFolder(const std::string& address);
    static std::shared_ptr<AssetBundle> OpenManifest(const std::string& address);
    std::shared_ptr<AssetObject> Natural(std::string_view assetName);

    std::string name_;
    std::map<std::string, Entry, std::less<>> entries_;  // by lower-case full path
    bool unloaded_ = false;
};

}  // namespace platform
