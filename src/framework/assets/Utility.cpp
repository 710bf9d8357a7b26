/*
 * Builds the folder paths and addresses of asset bundles by joining a root, the bundle folder and
 * a platform folder. GetPlatform supplies the platform folder to the other methods that need one,
 * so an installed delegate redirects all of those paths together. Nothing is cached here: each
 * call asks for the platform and settings again.
 */
#include "framework/assets/Utility.h"

#include "platform/core/ServiceRegistry.h"
#include "platform/core/Settings.h"

namespace game {
namespace {
// The writable data folder: the setting "PersistentDataPath", else the packaged data folder.
std::string WritableDataFolder() {
    return platform::Settings::Get("PersistentDataPath", platform::Settings::DataFolder());
}
}  // namespace

Utility::GetPlatformDelegate& Utility::getPlatformDelegate() {
    // Returned by reference, so assigning to the result installs the delegate and assigning
    // nullptr removes it.
    return platform::RunValue<Utility, GetPlatformDelegate>();
}

std::string Utility::GetPlatform() {
    // An empty std::function tests false and selects the table. An installed delegate's answer is
    // used as it stands, even if empty.
    return getPlatformDelegate() ? getPlatformDelegate()()
                               : GetPlatformForAssetBundles(platform::Platform::Current());
}

std::string Utility::GetPlatformForAssetBundles(platform::RuntimePlatform platform) {
    using platform::RuntimePlatform;
    // Editor and player values of one system share a folder.
    switch (platform) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer:
            return "OSX";
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
            return "Windows";
        case RuntimePlatform::IPhonePlayer:
            return "iOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::WebGLPlayer:
            return "WebGL";
        default:
            return "";
    }
}

std::string Utility::PackagedDataAssetBundlePlatformPath() {
    return Join(AssetBundles, GetPlatform());
}

// Only the end of the first part is checked: "a" and "a/" joined with "b" both give "a/b", but "a"
// with "/b" gives "a//b".
std::string Utility::Join(std::string_view first, std::string_view second) {
    std::string joined(first);
    if (!joined.ends_with('/')) joined += '/';
    return joined += second;
}

std::string Utility::updatePath() {
    // The closing "/" is part of the result because GetRelativePath4Update appends its path
    // directly.
    return Join(Join(WritableDataFolder(), AssetBundles), GetPlatform()) + "/";
}

std::string Utility::GetRelativePath4Update(std::string_view path) {
    return updatePath() + std::string(path);
}

std::string Utility::GetDownloadURL(std::string_view filename) {
    return Join(Join(downloadURL, GetPlatform()), filename);
}

std::string Utility::GetWebUrlFromDataPath(std::string_view filename) {
    return Join(Join(dataPath, AssetBundles), GetPlatform()) + "/" + std::string(filename);
}

std::string Utility::GetWebUrlFromPackagedData(std::string_view filename) {
    // Unlike the update and download paths, this one has no platform folder.
    return platform::Settings::DataFolder() + "/" + std::string(filename);
}

std::string Utility::GetSettingUrl(std::string_view filename) {
    return GetWebUrlFromPackagedData(filename);
}

}  // namespace game
