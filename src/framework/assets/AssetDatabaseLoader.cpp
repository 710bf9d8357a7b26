/*
 * Answers with a task that is already finished and holds null, ignoring both arguments.
 */
#include "framework/assets/AssetDatabaseLoader.h"

namespace game {

platform::Task<std::shared_ptr<platform::AssetObject>> AssetDatabaseLoader::GetAsset(
    const platform::AssetKind&, std::string) {
    return platform::Task<std::shared_ptr<platform::AssetObject>>::FromResult(nullptr);
}

}  // namespace game
