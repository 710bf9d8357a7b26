#pragma once
#include "config/enums/GameEnums.h"

namespace game {

// Effect ids of reactions in the battle's effect stores.
class FxConsts {
public:
    static constexpr int BurningFxId = 3;
    static constexpr int ElectrificationFxId = 4;
    static constexpr int ThawFxId = 5;
    static constexpr int FreezeFxId = 6;
    static constexpr int BlossomFxId = 1;
    static constexpr int SuperBlossomFxId = 2;
    static constexpr int BurningBlossomFxId = 3;

    // The effect a reaction plays on its target; 0 when the reaction has none of its own.
    static constexpr int GetReactionFxId(ReactionType type) {
        switch (type) {
            case ReactionType::Thaw: return ThawFxId;
            case ReactionType::Electrification: return ElectrificationFxId;
            case ReactionType::Burning: return BurningFxId;
            case ReactionType::Freeze: return FreezeFxId;
            default: return 0;
        }
    }
};

}  // namespace game
