/*
 * Opens bundle files synchronously and keeps each opened bundle in caches under the exact path
 * string requested. LoadAssetBundle consults that map before the disk, LoadAllAssets goes through
 * LoadAssetBundle, and UnloadAssetBundle drops the entry so that a later load opens the file
 * again. The cache key is the whole path while the file name comes from its first segment, so
 * "ui/a" and "ui/b" have separate entries but name one file.
 */
#include "framework/assets/ResManager.h"

#include "platform/assets/AssetPath.h"
#include "platform/assets/RuntimePlatform.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace game {

bool ResManager::ExistsAssetBundle(const std::string& path) const {
    return caches.contains(path);
}

// An entry already held for the path wins: try_emplace leaves it in place and the new bundle is
// not stored.
void ResManager::SetAssetBundleCache(const std::string& path, std::shared_ptr<platform::AssetBundle> bundle) {
    caches.try_emplace(path, std::move(bundle));
}

std::string ResManager::BuildAssetBundleUrl(std::string_view path) {
    // "UI/Login/Panel" gives "sc/ui.abpack". Without a "/", find returns npos and substr keeps the
    // whole path, so "UI" gives the same name.
    return "sc/" + platform::AssetPath::ToLower(path.substr(0, path.find('/'))) + "." + SUFFIX;
}

std::string ResManager::PlatformPath() {
    // Android keeps packaged files inside the application archive, where "!assets/" leads to its
    // assets folder, so a plain "/" would not reach them.
    if (platform::Platform::Current() == platform::RuntimePlatform::Android)
        return platform::Settings::DataFolder() + "!assets/";
    return platform::Settings::DataFolder() + "/";
}

std::string ResManager::WrapperDebugResPath(std::string_view path) {
    return RES_PREFIX_DEBUG + std::string(path);
}

std::shared_ptr<platform::AssetBundle> ResManager::LoadAssetBundle(const std::string& path) {
    if (auto cached = caches.find(path); cached != caches.end()) return cached->second;
    // Stays null when the segment check refuses the name, so a refusal ends in the same log line
    // and null result as a file that does not open.
    std::shared_ptr<platform::AssetBundle> bundle;
    // The file is named after the first segment only; one that could leave the folder is not opened.
    if (platform::AssetPath::IsSafeRelative(path.substr(0, path.find('/'))))
        bundle = platform::AssetBundle::LoadFromFile(PlatformPath() + BuildAssetBundleUrl(path));
    // Only an opened bundle is stored, so a failed path is tried again on the next call.
    if (bundle)
        caches[path] = bundle;
    else
        GAME_LOG("Failed to load AssetBundle, path: " + path);
    return bundle;
}

ResManager::Objects ResManager::LoadAllAssets(const std::string& path) {
    auto bundle = LoadAssetBundle(path);
    // nullopt tells the caller that the bundle could not be opened, as distinct from a bundle that
    // opened but holds no assets.
    if (!bundle) return std::nullopt;
    return bundle->LoadAllAssets(platform::AssetKind::Of<platform::AssetObject>());
}

void ResManager::UnloadAssetBundle(const std::string& path, bool unloadAllLoadedObjects) {
    auto cached = caches.find(path);
    if (cached == caches.end()) return;
    // Unload comes before erase because erasing invalidates the iterator and gives up the cache's
    // own reference.
    cached->second->Unload(unloadAllLoadedObjects);
    caches.erase(cached);
}

void ResManager::LoadAssetBundleAsync(const std::string&, const platform::AssetKind&,
                                      const std::function<void(std::shared_ptr<platform::AssetBundle>)>&) {}

platform::SceneObject* ResManager::GetTemplateInstance(const std::string&, const std::string&,
                                                       platform::SceneObject*, bool, bool) {
    return nullptr;
}

platform::SceneObject* ResManager::GetTemplateInstance(const std::string&, const std::string&,
                                                       platform::Vector3, platform::Vector3,
                                                       platform::SceneObject*, bool) {
    return nullptr;
}

platform::SceneObject* ResManager::GetTemplateInstance(const std::string&, const std::string&, bool, bool) {
    return nullptr;
}

std::shared_ptr<platform::Template> ResManager::GetTemplate(const std::string&, const std::string&) {
    return nullptr;
}

std::shared_ptr<platform::AssetObject> ResManager::GetSpriteAtlas(const std::string&) {
    return nullptr;
}

std::shared_ptr<platform::Sprite> ResManager::GetSprite(const std::string&, const std::string&,
                                                        std::shared_ptr<platform::Sprite>) {
    return nullptr;
}

std::shared_ptr<platform::Sprite> ResManager::GetSprite(const std::string&,
                                                        std::shared_ptr<platform::Sprite>) {
    return nullptr;
}

std::shared_ptr<platform::AssetObject> ResManager::LoadAsset(const platform::AssetKind&, const std::string&) {
    return nullptr;
}

}  // namespace game
