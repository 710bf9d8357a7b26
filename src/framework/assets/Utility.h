#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AssetKind.h"
#include "platform/assets/AssetObject.h"
#include "platform/assets/RuntimePlatform.h"

namespace game {

// Path rules of the asset bundles: the resource root, the bundle folder and the platform folder.
class Utility {
public:
    using GetPlatformDelegate = std::function<std::string()>;

    static inline const std::string assetRootPath = "Assets/GameResources/";
    static inline const std::string AssetBundles = "AssetBundles";
    static inline const std::string AssetsManifestAsset = assetRootPath + "Manifest.asset";
    // No download server and no separate data path: the game ships its bundles.
    static inline const std::string dataPath;
    static inline const std::string downloadURL;
    // The platform folder a test or tool names in place of the device's, for the run.
    static GetPlatformDelegate& getPlatformDelegate();

    // The platform folder name: the delegate's answer when one is installed, else the table.
    static std::string GetPlatform();
    // "OSX", "Windows", "iOS", "Android", "WebGL"; empty for a platform outside the table.
    static std::string GetPlatformForAssetBundles(platform::RuntimePlatform platform);
    static std::string PackagedDataAssetBundlePlatformPath();  // AssetBundles/<platform folder>

    // The first part, one "/" unless it already ends in "/", then the second.
    static std::string Join(std::string_view first, std::string_view second);

    // Members of a download-and-update scheme the game does not have.
    static std::string updatePath();
    static std::string GetRelativePath4Update(std::string_view path);
    static std::string GetDownloadURL(std::string_view filename);
    static std::string GetWebUrlFromDataPath(std::string_view filename);
    static std::string GetWebUrlFromPackagedData(std::string_view filename);
    static std::string GetSettingUrl(std::string_view filename);
};

}  // namespace game
