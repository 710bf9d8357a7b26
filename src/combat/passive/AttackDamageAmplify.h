#pragma once
#include "combat/passive/PassiveBase.h"

namespace game {

// Scales every normal-attack hit of the caster; consulted by the manager, never taken into effect.
class AttackDamageAmplify : public PassiveBase {
public:
    using PassiveBase::Amplify;

    void Init() override;
    // The passive acts only on AttackDamage.
    bool IsSatisfied() override;
    // The damage plus the value form's increment; unchanged when not satisfied.
    float Amplify(float damage) override;
};

}  // namespace game
