/*
 * Sets up and tears down the record of one bundle. The second constructor delegates to the first,
 * so either way a new record is retained once, for its creator.
 */
#include "framework/assets/Asset.h"

namespace game {

Asset::Asset(std::string bundleName) : name(std::move(bundleName)) {
    Retain();
}

Asset::Asset(std::string bundleName, std::shared_ptr<platform::AssetBundle> bundle)
    : Asset(std::move(bundleName)) {
    assetBundle = std::move(bundle);
}

void Asset::Unload() {
    assetDict.clear();
    if (assetBundle) assetBundle->Unload(true);
}

std::string Asset::ToString() const {
    std::string text = "AssetBundle name: " + name + " refCount: " + std::to_string(refCount);
    platform::Log(text);
    return text;
}

}  // namespace game
