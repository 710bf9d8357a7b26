#pragma once
#include "framework/assets/AssetLoader.h"

namespace game {

// The development loader: its presence puts the asset service in editor mode. It finds nothing.
class AssetDatabaseLoader : public AssetLoader {
public:
    platform::Task<std::shared_ptr<platform::AssetObject>> GetAsset(const platform::AssetKind& kind,
                                                                    std::string address) override;
};

}  // namespace game
