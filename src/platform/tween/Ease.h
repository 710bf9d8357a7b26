#pragma once

namespace platform {

// The easing curves of tweens: how the share of a tween's time maps to the share of its change.
// Unset takes the default ease, OutQuad.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

class EaseCurve {
public:
    static constexpr Ease kDefault = Ease::OutQuad;
    // The eased share for a time share in [0, 1]; 0 maps to 0 and 1 to 1 for every curve (the
    // back curves overshoot in between). Inline for the ends and the linear curve, which a moving
    // tween evaluates every frame.
    static float Evaluate(Ease ease, float t) {
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return ease == Ease::Linear ? t : Curve(ease, t);
    }

private:
    // A curve other than the linear one, between its ends.
    static float Curve(Ease ease, float t);
};

}  // namespace platform
