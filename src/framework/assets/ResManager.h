#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/assets/Utility.h"
#include "framework/core/Singleton.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Template.h"
#include "platform/core/Vector.h"
#include "platform/scene/SceneObject.h"

namespace game {

// A synchronous resource manager beside the asset service: opens bundle files named after the
// first segment of a path ("sc/<segment>.abpack") and caches them by the whole path. Its getters
// are placeholders that give nothing.
class ResManager : public Singleton<ResManager> {
public:
    static inline const std::string SUFFIX = "abpack";
    static inline const std::string RES_PREFIX_DEBUG = Utility::assetRootPath;

    using Objects = std::optional<std::vector<std::shared_ptr<platform::AssetObject>>>;

    bool ExistsAssetBundle(const std::string& path) const;
    void SetAssetBundleCache(const std::string& path, std::shared_ptr<platform::AssetBundle> bundle);
    static std::string BuildAssetBundleUrl(std::string_view path);
    // The folder bundle files are opened from: on Android the application's data path then
    // "!assets/", elsewhere the packaged data folder then "/".
    static std::string PlatformPath();
    static std::string WrapperDebugResPath(std::string_view path);

    // The cached bundle, else the file opened at once; nothing (logged, not cached) when it
    // cannot be opened.
    std::shared_ptr<platform::AssetBundle> LoadAssetBundle(const std::string& path);
    Objects LoadAllAssets(const std::string& path);
    void UnloadAssetBundle(const std::string& path, bool unloadAllLoadedObjects);

    void LoadAssetBundleAsync(const std::string& path, const platform::AssetKind& kind,
                              const std::function<void(std::shared_ptr<platform::AssetBundle>)>& done);
    platform::SceneObject* GetTemplateInstance(const std::string& path, const std::string& name,
                                               platform::SceneObject* parent, bool worldPositionStays,
                                               bool active);
    platform::SceneObject* GetTemplateInstance(const std::string& path, const std::string& name,
                                               platform::Vector3 position, platform::Vector3 rotation,
                                               platform::SceneObject* parent, bool active);
    platform::SceneObject* GetTemplateInstance(const std::string& path, const std::string& name, bool active,
                                               bool unload);
    std::shared_ptr<platform::Template> GetTemplate(const std::string& path, const std::string& name);
    std::shared_ptr<platform::AssetObject> GetSpriteAtlas(const std::string& path);
    std::shared_ptr<platform::Sprite> GetSprite(const std::string& path, const std::string& name,
                                                std::shared_ptr<platform::Sprite> fallback);
    std::shared_ptr<platform::Sprite> GetSprite(const std::string& address,
                                                std::shared_ptr<platform::Sprite> fallback);
    std::shared_ptr<platform::AssetObject> LoadAsset(const platform::AssetKind& kind,
                                                     const std::string& path);

    std::map<std::string, std::shared_ptr<platform::AssetBundle>> caches;
};

}  // namespace game
