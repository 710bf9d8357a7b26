#pragma once
#include <vector>

#include "combat/passive/PassiveBase.h"

namespace game {

// Scales every damage record the caster deals while one of its current targets carries a gauge
// of a listed element.
class StampDamageAmplify : public PassiveBase {
public:
    using PassiveBase::Amplify;

    std::vector<ElementalType> ContextElementalTypes;

    void Init() override;
    bool IsSatisfied() override;
    float Amplify(float damage) override;
};

}  // namespace game
