/*
 * Estimates how long a particle effect runs from its settings alone, taking the upper value where
 * a setting lies between two constants.
 */
#include "framework/utils/EmitterEx.h"

#include <algorithm>

namespace game {

using platform::MinMaxCurve;

float EmitterEx::GetDuration(const platform::ParticleSystem& particle, bool allowLoop) {
    if (!particle.emission.enabled) return 0;
    if (particle.main.loop && !allowLoop) return -1;
    const float delay = GetMaxValue(particle.main.startDelay);
    const float lifetime = GetMaxValue(particle.main.startLifetime);
    // With delay 1, duration 5 and lifetime 2 the result is 6 with a rate, but 3 without one,
    // where duration plays no part.
    if (particle.emission.rateOverTime > 0) return delay + std::max(particle.main.duration, lifetime);
    return delay + lifetime;
}

float EmitterEx::GetMaxValue(const MinMaxCurve& curve) {
    switch (curve.mode) {
        case MinMaxCurve::Mode::Constant:
            return curve.constant;
        case MinMaxCurve::Mode::TwoConstants:
            return curve.constantMax;
        default:
            return -1;
    }
}

}  // namespace game
