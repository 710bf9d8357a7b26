#pragma once
#include "platform/scene/Component.h"

namespace platform {

// A particle setting that is a constant, a range between two constants, or a curve.
struct MinMaxCurve {
    enum class Mode { Constant, Curve, TwoCurves, TwoConstants };
    Mode mode = Mode::Constant;
    float constant = 0;
    float constantMin = 0;
    float constantMax = 0;

    static MinMaxCurve Constant(float value) { return {Mode::Constant, value, value, value}; }
    static MinMaxCurve TwoConstants(float min, float max) { return {Mode::TwoConstants, max, min, max}; }
};

// The settings of a particle effect, as data only (nothing is simulated).
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        MinMaxCurve startDelay = MinMaxCurve::Constant(0);
        MinMaxCurve startLifetime = MinMaxCurve::Constant(5);
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
    };
    MainModule main;
    EmissionModule emission;

    // Settings: "duration", "loop", "startDelay" and "startLifetime" (a number, {"min", "max"} for
    // two constants, or {"mode": "Curve"} / {"mode": "TwoCurves"}), and "emission" with "enabled"
    // and "rateOverTime".
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
