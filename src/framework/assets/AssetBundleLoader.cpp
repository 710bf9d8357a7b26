/*
 * Opens a bundle from an address, or takes one object out of a bundle opened for that call alone.
 * GetAsset fetches through the virtual LoadAssetBundleAsync, so an override of it changes both.
 */
#include "framework/assets/AssetBundleLoader.h"

#include <stdexcept>

#include "framework/assets/AssetManager.h"
#include "platform/assets/AssetPath.h"
#include "platform/core/Log.h"

namespace game {

platform::Task<std::shared_ptr<platform::AssetBundle>> AssetBundleLoader::LoadAssetBundleAsync(
    std::string address) {
    std::shared_ptr<platform::AssetBundle> bundle;
    try {
        bundle = co_await platform::AssetBundle::Fetch(address);
    } catch (const platform::WebRequestError& e) {
        GAME_LOG_ERROR("exception: " + e.message + " text: " + e.responseText + " url: " + e.url +
                           " uri: " + address);
    }
    co_return bundle;
}

platform::Task<std::shared_ptr<platform::AssetObject>> AssetBundleLoader::GetAsset(
    const platform::AssetKind& kind, std::string address) {
    // For "UI/Shop/Icon" the bundle is "ui/shop" and the asset "icon".
    auto slash = address.rfind('/');
    if (slash == std::string::npos) throw std::invalid_argument("asset address without \"/\": " + address);
    std::string bundleName = platform::AssetPath::ToLower(address.substr(0, slash));
    std::string assetName = platform::AssetPath::ToLower(address.substr(slash + 1));
    GAME_LOG("assetBundleName: " + bundleName + " assetName: " + assetName);
    auto bundle = co_await LoadAssetBundleAsync(AssetManager::BuildAssetBundleUrl(bundleName));
    if (!bundle) co_return nullptr;
    auto object = bundle->LoadAsset(assetName, kind);
    // False closes the bundle yet leaves the loaded object alive; true would destroy the object
    // about to be returned.
    bundle->Unload(false);
    co_return object;
}

}  // namespace game
