#include "battle/fx/FxConfig.h"

#include <nlohmann/json.hpp>

#include "battle/fx/SceneFxStore.h"
#include "combat/FxManager.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

constexpr const char* Keys[5] = {"fxStore", "buffFxStore", "skillFxStore", "shieldFxStore", "weaponTrailFxStore"};

std::shared_ptr<FxStore> Shared(SceneFxStore* store) {
    return store ? std::dynamic_pointer_cast<SceneFxStore>(store->shared_from_this()) : nullptr;
}

}  // namespace

void FxConfig::Configure(const nlohmann::json& settings) {
    for (int i = 0; i < 5; ++i) paths_[i] = settings.value(Keys[i], "");
}

void FxConfig::Apply() {
    SceneFxStore** stores[5] = {&fxStore, &buffFxStore, &skillFxStore, &shieldFxStore, &weaponTrailFxStore};
    for (int i = 0; i < 5; ++i) {
        platform::SceneObject* holder = paths_[i].empty() ? nullptr : gameObject()->Find(paths_[i]);
        if (holder) *stores[i] = holder->GetComponent<SceneFxStore>();
    }
    auto& config = FxManager::Instance().FxConfig;
    config = {Shared(fxStore), Shared(buffFxStore), Shared(skillFxStore), Shared(shieldFxStore),
              Shared(weaponTrailFxStore)};
}

}  // namespace game
