#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/Color.h"

namespace platform {

class SceneObject;
class RectTransform;
class Graphic;
class CanvasGroup;
class Slider;
class Text;

enum class RotateMode {
    Fast,           // each angle turns the short way (at most 180 degrees)
    FastBeyond360,  // each angle turns by the plain difference, so 0 to 360 is a full turn
};

// Makes tweens that play by themselves from the next frame. Tweens of scene objects and UI
// elements take the object or element as their target (TweenEngine::Kill) and end silently when it
// is destroyed. Every tween starts from the value it finds when it starts.
class Tweens {
public:
    template <typename T>
    using Tweener = std::shared_ptr<ValueTween<T>>;

    // A float read and written through a getter and a setter.
    static Tweener<float> To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                             float duration);
    // A value from `from` to `to`, handed to `onValue` at every step.
    static Tweener<float> Value(float from, float to, float duration, std::function<void(float)> onValue);
    // Text revealed character by character (UTF-8 code points) from `from` to `to`.
    static Tweener<std::string> Text(std::string from, std::string to, float duration,
                                     std::function<void(const std::string&)> onValue);
    static Tweener<std::string> Text(platform::Text* text, std::string to, float duration);

    static Tweener<Vector3> LocalMove(SceneObject* object, Vector3 to, float duration);
    static Tweener<float> LocalMoveX(SceneObject* object, float to, float duration);
    static Tweener<float> LocalMoveY(SceneObject* object, float to, float duration);
    static Tweener<float> LocalMoveZ(SceneObject* object, float to, float duration);
    static Tweener<Vector3> Move(SceneObject* object, Vector3 to, float duration);  // world position
    static Tweener<Vector3> Scale(SceneObject* object, Vector3 to, float duration);
    static Tweener<Vector3> Scale(SceneObject* object, float to, float duration);
    static Tweener<Vector3> LocalRotate(SceneObject* object, Vector3 eulerAngles, float duration,
                                        RotateMode mode = RotateMode::Fast);
    // Along way points that start at the object's local position when the tween starts.
    static Tweener<Vector3> LocalPath(SceneObject* object, std::vector<Vector3> wayPoints, float duration,
                                      PathType type = PathType::Linear, int resolution = 10);

    static Tweener<Vector2> AnchorPos(RectTransform* rect, Vector2 to, float duration);
    static Tweener<float> AnchorPosX(RectTransform* rect, float to, float duration);
    static Tweener<float> AnchorPosY(RectTransform* rect, float to, float duration);
    static Tweener<Vector2> SizeDelta(RectTransform* rect, Vector2 to, float duration);

    static Tweener<float> Fade(Graphic* graphic, float alpha, float duration);
    static Tweener<Color> ColorTo(Graphic* graphic, Color to, float duration);
    static Tweener<float> Fade(CanvasGroup* group, float alpha, float duration);
    static Tweener<float> Value(Slider* slider, float to, float duration);

    // Runs `callback` after `seconds` of scaled time, or of real time when independent of the time
    // scale; 0 runs it in the next frame. Kill the returned tween to cancel it.
    static std::shared_ptr<Tween> DelayedCall(float seconds, std::function<void()> callback,
                                              bool independentOfTimeScale = false);

    static std::shared_ptr<platform::Sequence> Sequence() { return platform::Sequence::Create(); }
};

}  // namespace platform
