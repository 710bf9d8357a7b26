#pragma once
#include "combat/passive/PassiveBase.h"

namespace game {

// Raises the caster's shield factor and gives the caster an elemental shield, at the start of an
// abyss fight whose start-up shield is armed.
class ShieldAmplify : public PassiveBase {
public:
    int ShieldId = 0;
    game::ElementalType ElementalType = game::ElementalType::Physical;
    float AttachUnit = 0;
    // Shown in the log only.
    float ShieldFactor = 0;

    // The passive acts only on ShieldFactor, and needs a caster.
    bool IsSatisfied() override;
    // One stack, then the shield; the shield is set up even when the stack is refused at the limit.
    void TakeEffect() override;
};

}  // namespace game
