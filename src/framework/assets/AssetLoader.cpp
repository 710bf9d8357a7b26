/*
 * Supplies the default lookup, which suspends before answering, so even an empty result arrives
 * asynchronously.
 */
#include "framework/assets/AssetLoader.h"

#include "platform/async/Scheduler.h"

namespace game {

platform::Task<std::shared_ptr<platform::AssetObject>> AssetLoader::GetAsset(const platform::AssetKind&,
                                                                             std::string) {
    co_await platform::NextFrame();
    co_return nullptr;
}

}  // namespace game
