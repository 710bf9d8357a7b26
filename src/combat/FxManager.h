#pragma once
#include <memory>

#include "combat/ports/FxStore.h"
#include "framework/core/Singleton.h"

namespace game {

// The battle's effect stores the combat model plays in; the battle fills them when it loads its
// effect configuration (its shield and weapon-trail stores stay with the battle's FxConfig).
class FxManager : public Singleton<FxManager> {
public:
    struct Config {
        std::shared_ptr<FxStore> fxStore;
        std::shared_ptr<FxStore> buffFxStore;
        std::shared_ptr<FxStore> skillFxStore;
    };

    Config FxConfig;

private:
    friend class Singleton<FxManager>;
    FxManager() = default;
};

}  // namespace game
