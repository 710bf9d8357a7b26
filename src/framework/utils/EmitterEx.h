#pragma once
#include "platform/ui/ParticleSystem.h"

namespace game {

// How long particle effects run.
class EmitterEx {
public:
    // Seconds the effect runs: 0 with emission off, -1 when it loops (unless `allowLoop`), else
    // the start delay plus the longer of duration and lifetime (just the lifetime without emission rate).
    static float GetDuration(const platform::ParticleSystem& particle, bool allowLoop = false);
    // The constant, the upper of two constants, or -1 for the curve modes.
    static float GetMaxValue(const platform::MinMaxCurve& curve);
};

}  // namespace game
