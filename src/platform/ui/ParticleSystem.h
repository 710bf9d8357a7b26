#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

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

// A particle effect as data and a clock (no particle is simulated). Playing starts its clock
// over; it emits for its duration after its start delay (for ever when looping) and plays on
// until the last particle's life is over, measured with the longest start lifetime. It advances
// by scaled frame time; stopping ends it at once. With play-on-awake it plays whenever enabled.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        MinMaxCurve startDelay = MinMaxCurve::Constant(0);
        MinMaxCurve startLifetime = MinMaxCurve::Constant(5);
        Color startColor;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
    };
    MainModule main;
    EmissionModule emission;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    float time() const { return time_; }
    // The longest life of a particle (the larger end of a range; 0 for curves).
    float MaxStartLifetime() const;
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    // Settings: "duration", "loop", "playOnAwake", "startColor", "startDelay" and "startLifetime" (a number, {"min", "max"} for
    // two constants, or {"mode": "Curve"} / {"mode": "TwoCurves"}), and "emission" with "enabled"
    // and "rateOverTime".
    void Configure(const nlohmann::json& settings) override;

private:
    struct Playing;
    bool playing_ = false;
    bool listed_ = false;  // in the world's list of playing systems
    float time_ = 0;
};

}  // namespace platform
