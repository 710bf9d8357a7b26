#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace game {

class SceneFxStore;

// The battle scene's five effect stores; when the scene is built they become the stores of the
// effect manager, through which every user reaches them.
class FxConfig : public platform::Component {
public:
    SceneFxStore* fxStore = nullptr;
    SceneFxStore* buffFxStore = nullptr;
    SceneFxStore* skillFxStore = nullptr;
    SceneFxStore* shieldFxStore = nullptr;
    SceneFxStore* weaponTrailFxStore = nullptr;

    void Awake() override { Apply(); }
    void Start() override { Apply(); }
    // Settings: the child path of each store ("fxStore", "buffFxStore", "skillFxStore",
    // "shieldFxStore", "weaponTrailFxStore").
    void Configure(const nlohmann::json& settings) override;

private:
    void Apply();
    std::string paths_[5];
};

}  // namespace game
