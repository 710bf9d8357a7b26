#pragma once
#include "combat/passive/PassiveBase.h"

namespace game {

// Adds one stack of its change for every enemy that dies from the caster's damage.
class DefeatAmplify : public PassiveBase {
public:
    void Init() override {}
};

}  // namespace game
