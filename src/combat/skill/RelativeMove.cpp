#include "combat/skill/RelativeMove.h"

#include "platform/input/WorldTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/ValueTween.h"

namespace game {
namespace {
void Shift(platform::SceneObject& target, platform::Vector3 offset, float share) {
    const platform::Vector3 at = target.Position();
    platform::WorldTransform::SetPosition(
        target, {at.x + offset.x * share, at.y + offset.y * share, at.z + offset.z * share});
}
}  // namespace

std::shared_ptr<RelativeMove> RelativeMove::Start(platform::SceneObject* target, platform::Vector3 offset,
                                                  float duration) {
    auto move = std::make_shared<RelativeMove>();
    if (duration <= 0) {
        if (target) Shift(*target, offset, 1);
        return move;
    }
    // The tween's value is the share of the offset covered so far; each step adds what it grew.
    auto covered = std::make_shared<float>(0);
    auto tween = std::make_shared<platform::ValueTween<float>>(
        nullptr,
        [handle = platform::Weak<platform::SceneObject>(target), offset, covered](const float& share) {
            platform::SceneObject* object = handle.Get();
            if (!object) return false;
            Shift(*object, offset, share - *covered);
            *covered = share;
            return true;
        },
        1.0f, duration);
    tween->From(0).SetEase(platform::Ease::Linear).SetTarget(target);
    platform::TweenEngine::Add(tween);
    move->tween_ = tween;
    return move;
}

void RelativeMove::Kill() {
    if (tween_) tween_->Kill();
}

bool RelativeMove::IsActive() const { return tween_ && tween_->IsActive(); }

}  // namespace game
