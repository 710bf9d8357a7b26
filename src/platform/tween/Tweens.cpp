/*
 * Makes tweens for properties of scene objects and UI components, for plain values and for delayed
 * calls, and hands them to the engine, which then plays them even if the caller drops the result.
 * Property tweens are built by On, which reaches the target through a weak handle, so that reading
 * or writing can report that it is gone. Tweens of plain values get their start through From
 * instead of a getter. Rotation, path and text tweens adapt the start and end in Prepare, and the
 * last two also replace how a value in between is made in Blend.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "platform/input/WorldTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

template <typename Tw>
std::shared_ptr<Tw> Started(std::shared_ptr<Tw> tween) {
    // The engine shares ownership from here on, until the tween ends or goes into a sequence. Its
    // first step comes in a later frame, so the caller still has time to chain settings.
    TweenEngine::Add(tween);
    return tween;
}

// A tween of a value of `target`, which ends when the target is destroyed.
template <typename T, typename Tw = ValueTween<T>, typename Target, typename Get, typename Set, typename... Extra>
std::shared_ptr<Tw> On(Target* target, T to, float duration, Get get, Set set, Extra&&... extra) {
    // The lambdas hold this handle and not the raw pointer, since the target may be destroyed
    // while the tween waits or plays. They ask it again on each call and return false once it
    // yields nothing.
    Weak<Target> handle(target);
    auto tween = std::make_shared<Tw>(
        [handle, get](T& out) {
            Target* t = handle.Get();
            if (t) out = get(*t);
            return t != nullptr;
        },
        [handle, set](const T& value) {
            Target* t = handle.Get();
            if (t) set(*t, value);
            return t != nullptr;
        },
        to, duration, std::forward<Extra>(extra)...);
    const void* owner = nullptr;
    // A component's tween also records its scene object, so TweenEngine::Kill and IsTweening find
    // it by either of the two. The pointers serve for comparing only; the lambdas do not use them.
    if constexpr (std::is_base_of_v<Component, Target>) owner = target ? target->gameObject() : nullptr;
    tween->SetTarget(target, owner);
    return Started(tween);
}

// Turns each angle of the end the short way round from the start.
class RotateTween : public ValueTween<Vector3> {
public:
    RotateTween(Getter getter, Setter setter, Vector3 to, float duration, RotateMode mode)
        : ValueTween(std::move(getter), std::move(setter), to, duration), mode_(mode) {}

protected:
    void Prepare(Vector3& from, Vector3& end) override {
        // In the other modes the end angles stay as given, so a turn of more than half a circle is
        // kept.
        if (mode_ != RotateMode::Fast) return;
        end = {Shortest(from.x, end.x), Shortest(from.y, end.y), Shortest(from.z, end.z)};
    }

private:
    static float Shortest(float from, float to) {
        // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes
        // 20, so the end is 370; from 10 to 350 it becomes -20 and the end is -10. The end can
        // thus lie outside 0 to 360.
        float turn = std::remainder(to - from, 360.0f);
        return from + turn;
    }
    RotateMode mode_;
};

// Moves along a TweenPath instead of straight to the end. The path can only be built in Prepare,
// because its first point is the start value, which is not known when the tween is made.
class PathTween : public ValueTween<Vector3> {
public:
    PathTween(Getter getter, Setter setter, Vector3 to, float duration, std::vector<Vector3> wayPoints, PathType type,
              int resolution)
        : ValueTween(std::move(getter), std::move(setter), to, duration),
          wayPoints_(std::move(wayPoints)),
          type_(type),
          resolution_(resolution) {}

protected:
    void Prepare(Vector3& from, Vector3&) override {
        std::vector<Vector3> points{from};
        // Two way points give a path of three points and two stretches. The way points are copied
        // and kept, so a further Prepare can build the path anew from another start. Without way
        // points the path is the start alone, and Evaluate stays there.
        points.insert(points.end(), wayPoints_.begin(), wayPoints_.end());
        path_.emplace(std::move(points), type_, resolution_);
    }
    // Needs the path from Prepare. Start and end are ignored, and Evaluate holds the share within
    // 0 and 1, so an ease that overshoots does not leave the path.
    Vector3 Blend(const Vector3&, const Vector3&, float share) const override { return path_->Evaluate(share); }

private:
    std::vector<Vector3> wayPoints_;
    PathType type_;
    int resolution_;
    std::optional<TweenPath> path_;
};

// The byte offsets where the UTF-8 code points of `text` begin, and its length at the end.
std::vector<size_t> CodePointStarts(const std::string& text) {
    std::vector<size_t> starts;
    // Bytes of the form 10xxxxxx continue a character and are skipped. A one-byte letter followed
    // by a two-byte one gives the offsets 0 and 1, then the length 3.
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    // The closing entry makes the list one longer than the number of characters, so even an empty
    // text has one entry, and cutting at the full count takes the whole text.
    starts.push_back(text.size());
    return starts;
}

// Writes the end text over the start text from the left, one character at a time. It cuts at the
// offsets found in Prepare, so a character of several bytes is never split; the offsets hold only
// for the very texts given there.
class TextTween : public ValueTween<std::string> {
public:
    using ValueTween::ValueTween;

protected:
    void Prepare(std::string& from, std::string& end) override {
        fromStarts_ = CodePointStarts(from);
        endStarts_ = CodePointStarts(end);
    }
    // The first share of the end text's characters, then the start text's characters after them.
    std::string Blend(const std::string& from, const std::string& end, float share) const override {
        const size_t endCount = endStarts_.size() - 1;
        // A full share takes the count directly instead of trusting the rounding of the product. A
        // share below 0 is raised to 0 first, as a negative float must not be converted to size_t,
        // and one that overshoots is held at the count.
        const size_t shown = share >= 1 ? endCount
                                        : std::min(endCount, static_cast<size_t>(std::max(0.0f, share) *
                                                                                 static_cast<float>(endCount)));
        std::string text = end.substr(0, endStarts_[shown]);
        // True while the start text has characters past those shown. From "abcd" to "WXYZ" at
        // share 0.5, two are shown and the result is "WX" plus "cd".
        if (shown + 1 < fromStarts_.size()) text += from.substr(fromStarts_[shown]);
        return text;
    }

private:
    std::vector<size_t> fromStarts_, endStarts_;
};

// Shows nothing until its end, so it waits for it as a sequence waits for its next entry.
class DelayTween : public Tween {
public:
    // Until the full time is reached, steps only move the clock. With 0 seconds there is no wait,
    // and the first step that moves time completes it.
    explicit DelayTween(float seconds) : Tween(seconds) { SetQuietUntil(Duration(false)); }

protected:
    // There is no target to lose, so it never ends the tween early.
    bool Render(float, int) override { return true; }
};

template <typename T, typename Fn>
std::shared_ptr<ValueTween<T>> Free(T from, T to, float duration, Fn onValue) {
    // There is no getter, so From below has to supply the start before the first step. The setter
    // reports true each time, because a plain value has no target that could go away.
    auto tween = std::make_shared<ValueTween<T>>(nullptr, [onValue](const T& v) { return onValue(v), true; }, to,
                                                 duration);
    tween->From(std::move(from));
    return Started(tween);
}
}  // namespace

Tweens::Tweener<float> Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                                  float duration) {
    return Started(std::make_shared<ValueTween<float>>(
        [getter](float& out) { return out = getter(), true; },
        [setter](const float& value) { return setter(value), true; }, endValue, duration));
}

Tweens::Tweener<float> Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return Free(from, to, duration, [onValue](float v) { onValue(v); });
}

Tweens::Tweener<std::string> Tweens::Text(std::string from, std::string to, float duration,
                                          std::function<void(const std::string&)> onValue) {
    auto tween = std::make_shared<TextTween>(nullptr, [onValue](const std::string& v) { return onValue(v), true; },
                                             std::move(to), duration);
    // The start is given here for want of a getter; Prepare then splits it into characters like
    // the end.
    tween->From(std::move(from));
    return Started(std::static_pointer_cast<ValueTween<std::string>>(tween));
}

Tweens::Tweener<std::string> Tweens::Text(platform::Text* text, std::string to, float duration) {
    // The start is whatever the component shows when the tween starts, not when it is made, so a
    // text set during the delay is the one written over.
    return On<std::string, TextTween>(
        text, std::move(to), duration, [](platform::Text& t) { return t.text; },
        [](platform::Text& t, const std::string& v) { t.text = v; });
}

Tweens::Tweener<Vector3> Tweens::LocalMove(SceneObject* object, Vector3 to, float duration) {
    return On<Vector3>(
        object, to, duration, [](SceneObject& o) { return o.localPosition; },
        [](SceneObject& o, const Vector3& v) { o.localPosition = v; });
}

Tweens::Tweener<float> Tweens::LocalMoveX(SceneObject* object, float to, float duration) {
    // Only x is read and written, so tweens of the other axes can run beside it. LocalMove writes
    // all three axes at each render and would overwrite it. The same goes for the y and z forms.
    return On<float>(
        object, to, duration, [](SceneObject& o) { return o.localPosition.x; },
        [](SceneObject& o, const float& v) { o.localPosition.x = v; });
}

Tweens::Tweener<float> Tweens::LocalMoveY(SceneObject* object, float to, float duration) {
    return On<float>(
        object, to, duration, [](SceneObject& o) { return o.localPosition.y; },
        [](SceneObject& o, const float& v) { o.localPosition.y = v; });
}

Tweens::Tweener<float> Tweens::LocalMoveZ(SceneObject* object, float to, float duration) {
    return On<float>(
        object, to, duration, [](SceneObject& o) { return o.localPosition.z; },
        [](SceneObject& o, const float& v) { o.localPosition.z = v; });
}

Tweens::Tweener<Vector3> Tweens::Move(SceneObject* object, Vector3 to, float duration) {
    // Start and end are world positions, so setting goes through WorldTransform instead of writing
    // localPosition directly.
    return On<Vector3>(
        object, to, duration, [](SceneObject& o) { return o.Position(); },
        [](SceneObject& o, const Vector3& v) { WorldTransform::SetPosition(o, v); });
}

Tweens::Tweener<Vector3> Tweens::Scale(SceneObject* object, Vector3 to, float duration) {
    return On<Vector3>(
        object, to, duration, [](SceneObject& o) { return o.localScale; },
        [](SceneObject& o, const Vector3& v) { o.localScale = v; });
}

Tweens::Tweener<Vector3> Tweens::Scale(SceneObject* object, float to, float duration) {
    // One factor for all axes: 2 scales towards (2, 2, 2), from a start that may still be uneven.
    return Scale(object, Vector3{to, to, to}, duration);
}

Tweens::Tweener<Vector3> Tweens::LocalRotate(SceneObject* object, Vector3 eulerAngles, float duration,
                                             RotateMode mode) {
    // The mode is passed on to RotateTween's constructor, which applies it once the start angles
    // are known.
    return On<Vector3, RotateTween>(
        object, eulerAngles, duration, [](SceneObject& o) { return o.localEulerAngles; },
        [](SceneObject& o, const Vector3& v) { o.localEulerAngles = v; }, mode);
}

Tweens::Tweener<Vector3> Tweens::LocalPath(SceneObject* object, std::vector<Vector3> wayPoints, float duration,
                                           PathType type, int resolution) {
    // Taken before the call below moves the way points away. Without way points the end is the
    // object's present position, or zero for a null object; PathTween's Blend does not use it
    // either way.
    const Vector3 end = wayPoints.empty() ? (object ? object->localPosition : Vector3{}) : wayPoints.back();
    return On<Vector3, PathTween>(
        object, end, duration, [](SceneObject& o) { return o.localPosition; },
        [](SceneObject& o, const Vector3& v) { o.localPosition = v; }, std::move(wayPoints), type, resolution);
}

Tweens::Tweener<Vector2> Tweens::AnchorPos(RectTransform* rect, Vector2 to, float duration) {
    return On<Vector2>(
        rect, to, duration, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, const Vector2& v) { r.anchoredPosition = v; });
}

Tweens::Tweener<float> Tweens::AnchorPosX(RectTransform* rect, float to, float duration) {
    // As with LocalMoveX, one axis alone is written, so x and y can move with their own durations
    // and eases.
    return On<float>(
        rect, to, duration, [](RectTransform& r) { return r.anchoredPosition.x; },
        [](RectTransform& r, const float& v) { r.anchoredPosition.x = v; });
}

Tweens::Tweener<float> Tweens::AnchorPosY(RectTransform* rect, float to, float duration) {
    return On<float>(
        rect, to, duration, [](RectTransform& r) { return r.anchoredPosition.y; },
        [](RectTransform& r, const float& v) { r.anchoredPosition.y = v; });
}

Tweens::Tweener<Vector2> Tweens::SizeDelta(RectTransform* rect, Vector2 to, float duration) {
    return On<Vector2>(
        rect, to, duration, [](RectTransform& r) { return r.sizeDelta; },
        [](RectTransform& r, const Vector2& v) { r.sizeDelta = v; });
}

Tweens::Tweener<float> Tweens::Fade(Graphic* graphic, float alpha, float duration) {
    // Only the alpha changes and the colour stays free for others. ColorTo writes all channels,
    // alpha included, so if both run on one graphic, the one stepped later in the frame decides
    // the alpha.
    return On<float>(
        graphic, alpha, duration, [](Graphic& g) { return g.color.a; },
        [](Graphic& g, const float& v) { g.color.a = v; });
}

Tweens::Tweener<Color> Tweens::ColorTo(Graphic* graphic, Color to, float duration) {
    return On<Color>(
        graphic, to, duration, [](Graphic& g) { return g.color; }, [](Graphic& g, const Color& v) { g.color = v; });
}

Tweens::Tweener<float> Tweens::Fade(CanvasGroup* group, float alpha, float duration) {
    return On<float>(
        group, alpha, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, const float& v) { g.alpha = v; });
}

Tweens::Tweener<float> Tweens::Value(Slider* slider, float to, float duration) {
    // Each rendered step goes through SetValue, so whatever the slider does on a change happens
    // during the whole tween and not just at its end.
    return On<float>(
        slider, to, duration, [](Slider& s) { return s.value(); }, [](Slider& s, const float& v) { s.SetValue(v); });
}

std::shared_ptr<Tween> Tweens::DelayedCall(float seconds, std::function<void()> callback, bool independentOfTimeScale) {
    auto tween = std::make_shared<DelayTween>(seconds);
    // The callback is the completion callback: Kill() before the time is up drops it, while
    // Complete() runs it at once. With 0.5 seconds and steps of 0.2 it runs at the third step. On
    // scaled time the wait stands still at time scale 0, unless independentOfTimeScale is set.
    tween->SetUpdate(independentOfTimeScale).OnComplete(std::move(callback));
    return Started(std::static_pointer_cast<Tween>(tween));
}

}  // namespace platform
