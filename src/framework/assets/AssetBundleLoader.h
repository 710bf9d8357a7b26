#pragma once
#include <memory>
#include <string>

#include "framework/assets/AssetLoader.h"
#include "platform/assets/AssetBundle.h"

namespace game {

// The loader of the game: fetches bundle files from the packaged data folder.
class AssetBundleLoader : public AssetLoader {
public:
    // The bundle at `address`, or nothing when the fetch fails with a web-request error (logged);
    // any other failure fails the task.
    virtual platform::Task<std::shared_ptr<platform::AssetBundle>> LoadAssetBundleAsync(std::string address);

    // Splits the address at its last "/" into a bundle and an asset name (both lower-cased),
    // fetches that bundle, loads the asset and closes the bundle again, keeping the object.
    // An address without "/" fails with std::invalid_argument.
    platform::Task<std::shared_ptr<platform::AssetObject>> GetAsset(const platform::AssetKind& kind,
                                                                    std::string address) override;
};

}  // namespace game
