/*
 * Computes the easing curves as closed formulas over a time share between 0 and 1. The power
 * curves share three helpers, with the out form mirroring the in form, while the sine and back
 * curves are written out in place.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPower(float t, int n) {
    // The halves meet at 0.5. For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 -
    // 0.25 / 2 = 0.875.
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}
}  // namespace

float EaseCurve::Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::Unset:
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        // Dips below zero first: at t = 0.5 it gives about 0.338 - 0.425 = -0.088, and OutBack
        // mirrors that with about 1.088.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}

}  // namespace platform
