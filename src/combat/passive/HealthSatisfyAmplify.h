#pragma once
#include "combat/passive/PassiveBase.h"

namespace game {

// Holds its change while the caster's health ratio is at least (IsGE) or below ParamValue,
// polling every 0.5 s from its first TakeEffect until its Cleanup.
class HealthSatisfyAmplify : public PassiveBase {
public:
    static constexpr float PollInterval = 0.5f;

    bool IsGE = false;
    // The health ratio threshold.
    float ParamValue = 0;
    bool WouldUpgradeParam = false;
    // The poll timer; 0 while none.
    TimerHandle timer;

    void ConfigDynamic(int lv) override;
    // False without a caster or when its maximum health is 0 or less.
    bool IsSatisfied() override;
    // Starts the poll (once).
    void TakeEffect() override;
    void Cleanup() override;

private:
    void Poll();
};

}  // namespace game
