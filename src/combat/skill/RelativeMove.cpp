/*
 * Moves a scene object by adding small steps to wherever it stands, instead of setting positions
 * on a fixed path. Start aims a tween, and each Render applies the share gained since the last
 * one. The tween object is kept and renewed for the next move.
 */
#include "combat/skill/RelativeMove.h"

#include "platform/input/WorldTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"

namespace game {
namespace {
void Shift(platform::SceneObject& target, platform::Vector3 offset, float share) {
    const platform::Vector3 at = target.Position();
    platform::WorldTransform::SetPosition(
        target, {at.x + offset.x * share, at.y + offset.y * share, at.z + offset.z * share});
}
}  // namespace

// The tween's value is the share of the offset covered so far; each step adds what it grew.
class RelativeMove::MoveTween : public platform::Tween {
public:
    MoveTween() : platform::Tween(0) {}
    using platform::Tween::Renew;

    void Aim(platform::SceneObject* target, platform::Vector3 offset, float duration) {
        SetDuration(duration);
        SetEase(platform::Ease::Linear).SetTarget(target);
        target_ = platform::Weak<platform::SceneObject>(target);
        offset_ = offset;
        // A renewed tween still holds the share of its last move; without this the first step
        // would subtract it.
        covered_ = 0;
    }

protected:
    bool Render(float time, int loop) override {
        platform::SceneObject* object = target_.Get();
        if (!object) return false;
        const float share = Progress(time, loop);
        // Only the growth is added: for an offset of 10, shares of 0.25 and then 0.6 move the
        // object by 2.5 and then 3.5.
        Shift(*object, offset_, share - covered_);
        covered_ = share;
        return true;
    }

private:
    platform::Weak<platform::SceneObject> target_;
    platform::Vector3 offset_;
    float covered_ = 0;
};

RelativeMove::RelativeMove() = default;
RelativeMove::~RelativeMove() = default;
RelativeMove::RelativeMove(RelativeMove&&) noexcept = default;
RelativeMove& RelativeMove::operator=(RelativeMove&&) noexcept = default;

void RelativeMove::Start(platform::SceneObject* target, platform::Vector3 offset, float duration) {
    // An instant move never touches the tween, and a null target is ignored.
    if (duration <= 0) {
        if (target) Shift(*target, offset, 1);
        return;
    }
    if (tween_) {
        tween_->Renew();
    } else {
        tween_ = std::make_shared<MoveTween>();
        platform::TweenEngine::Add(tween_);
    }
    tween_->Aim(target, offset, duration);
}

void RelativeMove::Kill() {
    if (tween_) tween_->Kill();
}

bool RelativeMove::IsActive() const { return tween_ && tween_->IsActive(); }

bool RelativeMove::IsFree() const { return !tween_ || tween_->CanRenew(); }

}  // namespace game
