/*
 * Finds which bundle holds a resource and keeps loaded bundles as reference-counted records.
 * LocateRecord picks the bundle; GetAssetBundle supplies its record, from the map or through a
 * fetch shared by name, then brings in the dependencies by the same route. The manifest listing
 * those loads in the background, started by a bundle request when it is neither present nor under
 * way. A loader must be in place first: Init installs the bundle loader, while an
 * AssetDatabaseLoader makes bundle requests yield nothing.
 */
#include "framework/assets/AssetManager.h"

#include "framework/assets/AssetDatabaseLoader.h"
#include "framework/assets/Utility.h"
#include "platform/assets/AssetPath.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Settings.h"
#include "platform/core/ValueText.h"

namespace game {
namespace {
using platform::AssetPath;

// The extension with its dot, looked for in the last segment only: "ui.v2/icon" has none,
// "ui/icon.png" gives ".png". Without a slash, npos + 1 wraps to 0 and the whole path is searched.
// The result is a view into the argument and must not outlive it.
std::string_view ExtensionOf(std::string_view path) {
    auto lastSegment = path.substr(path.rfind('/') + 1);
    auto dot = lastSegment.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : lastSegment.substr(dot);
}
}  // namespace

bool& AssetManager::useAssetBundle() { return platform::RunValue<AssetManager, bool>(); }

void AssetManager::Init() {
    GAME_LOG("AssetManager Init, useAssetBundle: " + platform::ToText(useAssetBundle()));
    assetLoader = std::make_shared<AssetBundleLoader>();
}

platform::Task<std::shared_ptr<platform::Template>> AssetManager::GetTemplate(std::string path) {
    return GetAsset<platform::Template>(std::move(path));
}

platform::Task<std::shared_ptr<platform::Sprite>> AssetManager::GetSprite(std::string path) {
    return GetAsset<platform::Sprite>(std::move(path));
}

std::string AssetManager::FullAssetPath(std::string_view path, std::string_view defaultExtension) {
    std::string full = BuildGameResourcesUrl(path);
    // The default must bring its own dot: "ui/icon" with ".png" ends in "ui/icon.png", while
    // "ui/icon.jpg" stays as it is.
    if (ExtensionOf(path).empty()) full += defaultExtension;
    return full;
}

// Never returns; LocateRecord relies on that when it uses the slash position right after the call.
void AssetManager::RefuseResourcePath(const std::string& path, const std::string& fullPath) {
    GAME_LOG("test uri: " + path + " assetName: " + fullPath);
    throw std::invalid_argument("resource path must name a folder inside the resource root: " + path);
}

void AssetManager::CheckResourcePath(const std::string& path, const std::string& fullPath) {
    if (!AssetPath::IsSafeRelative(path)) RefuseResourcePath(path, fullPath);
}

std::string AssetManager::BuildGameResourcesUrl(std::string_view path) {
    return Utility::Join(Utility::assetRootPath, path);
}

std::string AssetManager::BuildAssetBundleUrl(std::string_view name) {
    if (!AssetPath::IsSafeRelative(name))
        throw std::invalid_argument("invalid bundle name: " + std::string(name));
    if (Utility::GetPlatform().empty())
        throw std::invalid_argument("this platform has no asset-bundle folder");
    return platform::Settings::DataFolder() + "/" +
           Utility::Join(Utility::PackagedDataAssetBundlePlatformPath(), name);
}

bool AssetManager::IsEditorMode() const {
    // A missing loader casts to null as well, so it counts as bundle mode and is then refused by
    // BundleLoader.
    return std::dynamic_pointer_cast<AssetDatabaseLoader>(assetLoader) != nullptr;
}

std::shared_ptr<AssetBundleLoader> AssetManager::BundleLoader() const {
    auto loader = std::dynamic_pointer_cast<AssetBundleLoader>(assetLoader);
    if (!loader) throw std::logic_error("bundle mode needs an AssetBundleLoader");
    return loader;
}

void AssetManager::ConfigCommonAssetBundleNames(std::string shaders, std::string mats, std::string textures,
                                                std::string sprites) {
    CommonShaders = std::move(shaders);
    CommonMats = std::move(mats);
    CommonTextures = std::move(textures);
    CommonSprites = std::move(sprites);
}

void AssetManager::SetProgress(std::function<void(float)> sink) {
    progress = std::move(sink);
}

void AssetManager::Report(float value) {
    // Calling an empty std::function would throw, so having no sink simply means no reports.
    if (progress) progress(value);
}

// Shared bundles take precedence over the path's own folder: "ui/shop/icon.png" is sought in
// CommonSprites, then CommonTextures, and only then is bundle "ui/shop" requested. The extension
// test is case-sensitive, so ".PNG" goes straight to the folder.
platform::Task<std::shared_ptr<Asset>> AssetManager::LocateRecord(std::string path, std::string fullPath) {
    std::vector<std::string> shared;
    auto extension = ExtensionOf(fullPath);
    if (extension == ".mat") shared = {CommonMats};
    if (extension == ".shader") shared = {CommonShaders};
    if (extension == ".png" || extension == ".jpg" || extension == ".tga")
        shared = {CommonSprites, CommonTextures};
    for (auto& sharedName : shared) {
        auto record = co_await CheckCommonAssetBundle(sharedName, fullPath);
        if (record) co_return record;
    }
    auto slash = path.rfind('/');
    if (slash == std::string::npos) RefuseResourcePath(path, fullPath);
    // The bundle name comes from the path as given, since fullPath also carries the resource root.
    auto record = co_await GetAssetBundle(path.substr(0, slash));
    co_return record;
}

platform::Task<std::shared_ptr<Asset>> AssetManager::CheckCommonAssetBundle(std::string sharedName,
                                                                            std::string fullPath) {
    // The comparison below is exact, so the path is lower-cased to agree with the names the bundle
    // lists.
    std::string wanted = AssetPath::ToLower(fullPath);
    auto record = co_await GetAssetBundle(std::move(sharedName));
    // A record can exist without a bundle, because a failed fetch is recorded too.
    if (!record || !record->assetBundle) co_return nullptr;
    for (auto& assetName : record->assetBundle->GetAllAssetNames())
        if (assetName == wanted) co_return record;
    co_return nullptr;
}

platform::Task<std::shared_ptr<Asset>> AssetManager::GetAssetBundle(std::string name) {
    if (IsEditorMode()) co_return nullptr;
    // Not awaited here, so the manifest loads alongside the bundle; LoadDependencies does the
    // waiting. A load that ended without a manifest is started again by the next request.
    if (!assetBundleManifest && !ManifestLoading()) LoadAssetBundleManifest();
    // Lower-casing precedes every lookup, so "UI/Shop" and "ui/shop" share one record and one
    // fetch. UnloadAssetBundle forms its key the same way.
    name = AssetPath::ToLower(name);
    if (!AssetPath::IsSafeRelative(name)) {
        GAME_LOG_ERROR("GetAssetBundle refused bundle name: " + name);
        throw std::invalid_argument("invalid bundle name: " + name);
    }
    if (auto found = assetBundleDict.find(name); found != assetBundleDict.end()) {
        found->second->Retain();
        co_return found->second;
    }
    auto once = assetBundleTaskDict.find(name);
    if (once == assetBundleTaskDict.end()) {
        // Both calls can throw, so they run before the entry is made and a failure leaves no fetch
        // behind under this name.
        auto loader = BundleLoader();
        auto address = BuildAssetBundleUrl(name);
        once = assetBundleTaskDict
                   .try_emplace(name, [loader, address] { return loader->LoadAssetBundleAsync(address); })
                   .first;
    }
    auto fetch = once->second.Get();
    auto bundle = co_await fetch;
    if (auto made = assetBundleDict.find(name); made != assetBundleDict.end()) {
        Report(1);  // another request of the same fetch made the record
        co_return made->second;
    }
    auto record = std::make_shared<Asset>(name, bundle);
    // Stored before the dependencies are awaited, so bundles that depend on each other find the
    // existing record instead of waiting in a circle. A later request may therefore receive the
    // record while its dependencies are still loading.
    assetBundleDict[name] = record;
    Report(1);
    if (!dependenciesDict.contains(name)) co_await LoadDependencies(name);
    co_return record;
}

platform::Task<void> AssetManager::LoadDependencies(std::string name) {
    co_await WaitForManifest();
    if (!assetBundleManifest) {
        // Recording nothing lets a later request of the bundle try again.
        GAME_LOG_ERROR("GetAssetBundle " + name + ": no bundle manifest, dependencies not loaded");
        co_return;
    }
    auto dependencies = assetBundleManifest->GetAllDependencies(name);
    // Recorded before the requests start, which marks the name as handled even when the list is
    // empty.
    dependenciesDict[name] = dependencies;
    std::vector<platform::Task<std::shared_ptr<Asset>>> requests;
    for (auto& dependency : dependencies)
        if (dependency != name) requests.push_back(GetAssetBundleDependence(dependency));
    co_await platform::WhenAll(std::move(requests));
}

platform::Task<std::shared_ptr<Asset>> AssetManager::GetAssetBundleDependence(std::string name) {
    return GetAssetBundle(std::move(name));
}

platform::Task<void> AssetManager::LoadAssetBundles(std::vector<std::string> names) {
    if (IsEditorMode()) co_return;
    std::vector<platform::Task<std::shared_ptr<Asset>>> requests;
    for (auto& name : names) requests.push_back(GetAssetBundle(name));
    co_await platform::WhenAll(std::move(requests));
}

void AssetManager::UnloadAssetBundle(const std::string& name) {
    if (IsEditorMode()) return;
    std::string key = AssetPath::ToLower(name);
    auto found = assetBundleDict.find(key);
    if (found == assetBundleDict.end()) return;
    // This copy keeps the record alive after its map entry is erased, until Unload has run.
    auto record = found->second;
    record->refCount--;
    // With a count of 2, the first call leaves 1 and stops here; the second reaches 0 and closes
    // the bundle.
    if (record->refCount > 0) return;
    assetBundleDict.erase(found);
    // The finished fetch must go too, or the next request would be handed the bundle that is
    // closed below.
    assetBundleTaskDict.erase(key);
    record->Unload();
}

void AssetManager::LoadAssetBundleManifest() {
    // The handle is kept although nobody awaits it here: ManifestLoading and WaitForManifest read
    // the state of the load from it.
    manifestLoad_ = RunManifestLoad();
    manifestLoad_.Forget();
}

bool AssetManager::ManifestLoading() const {
    return manifestLoad_.IsValid() && !manifestLoad_.IsDone();
}

platform::Task<void> AssetManager::RunManifestLoad() {
    std::string platformName = Utility::GetPlatform();
    // The manifest sits in a bundle named after the platform itself.
    std::string address = BuildAssetBundleUrl(platformName);
    GAME_LOG("AssetBundleManifestPath: " + address + " Utility.GetPlatform(): " + platformName);
    auto loader = BundleLoader();
    auto bundle = co_await loader->LoadAssetBundleAsync(address);
    // The loader reports a failed web request as null; throwing turns that into a failed task.
    if (!bundle) throw std::runtime_error("AssetBundleManifest could not be fetched: " + address);
    auto manifest = bundle->LoadAsset<platform::AssetBundleManifest>("AssetBundleManifest");
    // The manifest object has to survive the closing of its bundle, hence false.
    bundle->Unload(false);
    if (!manifest) throw std::runtime_error("AssetBundleManifest missing in " + address);
    assetBundleManifest = manifest;
}

// Returning does not mean the manifest is there: the wait also ends after a failed load, or at
// once when none was started. Callers must test assetBundleManifest themselves.
platform::Task<void> AssetManager::WaitForManifest() {
    if (assetBundleManifest || !manifestLoad_.IsValid()) co_return;
    // A local copy, because a new load may replace the member while this one is awaited.
    auto load = manifestLoad_;
    try {
        co_await load;
    } catch (const std::exception&) {
        // the failure is logged by the task library; the manifest stays absent
    }
}

}  // namespace game
