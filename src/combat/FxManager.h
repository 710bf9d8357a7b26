#pragma once
#include <memory>

#include "combat/ports/FxStore.h"
#include "framework/core/Singleton.h"

namespace game {

// The battle's effect stores; the battle fills them when it loads its effect configuration.
class FxManager : public Singleton<FxManager> {
public:
    struct Config {
        std::shared_ptr<FxStore> fxStore;
        std::shared_ptr<FxStore> buffFxStore;
        std::shared_ptr<FxStore> skillFxStore;
        std::shared_ptr<FxStore> shieldFxStore;
        std::shared_ptr<FxStore> weaponTrailFxStore;
    };

    Config FxConfig;

private:
    friend class Singleton<FxManager>;
    FxManager() = default;
};

}  // namespace game
