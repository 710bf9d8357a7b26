#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace game {

class SceneFxStore;

// The battle scene's five effect stores. When the scene is built the hit, buff and skill stores
// become the effect manager's, through which the combat model reaches them; the battle's actors
// reach the shield and weapon-trail stores here, through the configuration of the run.
class FxConfig : public platform::Component {
public:
    SceneFxStore* fxStore = nullptr;
    SceneFxStore* buffFxStore = nullptr;
    SceneFxStore* skillFxStore = nullptr;
    SceneFxStore* shieldFxStore = nullptr;
    SceneFxStore* weaponTrailFxStore = nullptr;

    // The configuration the battle scene last applied, for the run.
    static platform::Weak<FxConfig>& Current();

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
