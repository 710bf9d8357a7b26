#pragma once
#include "combat/CombatEvent.h"
#include "platform/scene/Component.h"

namespace game {

// The hit points of a combatant. The current value is always a whole number; every write raises
// OnHealthUpdated, also when the value does not change.
class Health : public platform::Component {
public:
    float MaxValue = 0;
    CombatEvent<float> OnHealthUpdated;

    float CurValue() const { return curValue_; }
    // Stores the value rounded half to even, then raises OnHealthUpdated.
    void SetCurValue(float value);

    // The bar's fill; 0 while the maximum is 0 or less.
    float Precent() const { return MaxValue <= 0 ? 0 : curValue_ / MaxValue; }
    bool IsDead() const { return curValue_ <= 0; }
    // The value held to [0, MaxValue].
    float Clamp(float value) const;

    void InitHealth(float maxHealth, float currentHealth);
    float AddHealth(float amount);
    void FireOnHealthUpdated() { OnHealthUpdated.Invoke(curValue_); }

private:
    float curValue_ = 0;
};

}  // namespace game
