/*
 * Each write goes through SetCurValue, which stores before it notifies, so a listener reads the
 * new value.
 */
#include "combat/Health.h"

#include <algorithm>

#include "combat/Rounding.h"

namespace game {

void Health::SetCurValue(float value) {
    curValue_ = RoundHalfEven(value);
    OnHealthUpdated.Invoke(curValue_);
}

float Health::Clamp(float value) const {
    return std::max(0.0f, std::min(value, MaxValue));
}

void Health::InitHealth(float maxHealth, float currentHealth) {
    MaxValue = maxHealth;
    SetCurValue(currentHealth);
}

float Health::AddHealth(float amount) {
    // At 95 of 100, adding 10 stores 100 but still returns 10; a zero amount raises no event.
    if (amount != 0) SetCurValue(Clamp(curValue_ + amount));
    return amount;
}

}  // namespace game
