/*
 * Finds the scene's effect stores by child path and publishes three of them to the effect manager.
 * Configure must fill the paths first; Apply then runs at Awake and again at Start.
 */
#include "battle/fx/FxConfig.h"

#include <nlohmann/json.hpp>

#include "battle/fx/SceneFxStore.h"
#include "combat/FxManager.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

// Same order as the stores array in Apply, since both are indexed together.
constexpr const char* Keys[5] = {"fxStore", "buffFxStore", "skillFxStore", "shieldFxStore", "weaponTrailFxStore"};

// The store as the effect manager shares it: the component's own ownership, seen as the port.
std::shared_ptr<FxStore> Shared(SceneFxStore* store) {
    // Shares the component's reference count, so the component must already be owned by a
    // shared_ptr.
    return store ? std::shared_ptr<FxStore>(store->shared_from_this(), store) : nullptr;
}

}  // namespace

platform::Weak<FxConfig>& FxConfig::Current() { return platform::RunValue<FxConfig, platform::Weak<FxConfig>>(); }

void FxConfig::Configure(const nlohmann::json& settings) {
    for (int i = 0; i < 5; ++i) paths_[i] = settings.value(Keys[i], "");
}

void FxConfig::Apply() {
    SceneFxStore** stores[5] = {&fxStore, &buffFxStore, &skillFxStore, &shieldFxStore, &weaponTrailFxStore};
    for (int i = 0; i < 5; ++i) {
        platform::SceneObject* holder = paths_[i].empty() ? nullptr : gameObject()->Find(paths_[i]);
        // An empty path or a missing child keeps the earlier pointer.
        if (holder) *stores[i] = holder->GetComponent<SceneFxStore>();
    }
    FxManager::Instance().FxConfig = {Shared(fxStore), Shared(buffFxStore), Shared(skillFxStore)};
    Current() = platform::Weak<FxConfig>(this);
}

}  // namespace game
