#pragma once
#include <memory>
#include <string>

#include "platform/assets/AssetKind.h"
#include "platform/assets/AssetObject.h"
#include "platform/async/Task.h"

namespace game {

// The strategy by which the asset service reaches content. Loaders hold no state.
class AssetLoader {
public:
    virtual ~AssetLoader() = default;
    // The object of `kind` at `address`; this base waits one frame and yields nothing.
    virtual platform::Task<std::shared_ptr<platform::AssetObject>> GetAsset(const platform::AssetKind& kind,
                                                                            std::string address);
};

}  // namespace game
