#pragma once
#include <cmath>
#include <functional>
#include <utility>

#include "platform/core/Vector.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Color.h"

namespace platform {

// Linear blends of the values tweens change; snapping rounds to whole numbers.
struct TweenMath {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
    }
    static Color Lerp(Color a, Color b, float t) {
        return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
    }
    static float Snap(float v) { return std::round(v); }
    static Vector2 Snap(Vector2 v) { return {Snap(v.x), Snap(v.y)}; }
    static Vector3 Snap(Vector3 v) { return {Snap(v.x), Snap(v.y), Snap(v.z)}; }
    static Color Snap(Color c) { return c; }
    static float Add(float a, float b) { return a + b; }
    static Vector2 Add(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    static Vector3 Add(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
};

// A tween of one value read through a getter and written through a setter. Either returns false
// when the value's owner is gone, which ends the tween silently. Relative: the end value is an
// offset from the start value.
template <typename T>
class ValueTween : public Tween {
public:
    using Getter = std::function<bool(T&)>;
    using Setter = std::function<bool(const T&)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

    ValueTween& SetSnapping(bool snapping) {
        snapping_ = snapping;
        return *this;
    }
    ValueTween& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }
    // Starts from `from` instead of the current value.
    ValueTween& From(T from) {
        from_ = std::move(from);
        fromSet_ = true;
        return *this;
    }
    const T& StartValue() const { return from_; }
    const T& EndValue() const { return end_; }

protected:
    void Startup() override {
        if (!fromSet_ && getter_) alive_ = getter_(from_);
        if constexpr (requires { TweenMath::Add(from_, end_); })
            if (relative_) end_ = TweenMath::Add(from_, end_);
        Prepare(from_, end_);
    }
    bool Render(float time, int loop) override {
        if (!alive_) return false;
        T value = Blend(from_, end_, Progress(time, loop));
        if constexpr (requires { TweenMath::Snap(value); })
            if (snapping_) value = TweenMath::Snap(value);
        return setter_(value);
    }
    // Adjusts the end points once the start is known (shortest turns).
    virtual void Prepare(T& /*from*/, T& /*end*/) {}
    virtual T Blend(const T& from, const T& end, float share) const {
        if constexpr (requires { TweenMath::Lerp(from, end, share); })
            return TweenMath::Lerp(from, end, share);
        else
            return share < 1 ? from : end;
    }

private:
    Getter getter_;
    Setter setter_;
    T from_{};
    T end_;
    bool fromSet_ = false;
    bool relative_ = false;
    bool snapping_ = false;
    bool alive_ = true;
};

}  // namespace platform
