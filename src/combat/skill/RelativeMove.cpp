#include "combat/skill/RelativeMove.h"

#include <algorithm>

#include "framework/core/TimerManager.h"
#include "platform/core/Time.h"
#include "platform/input/WorldTransform.h"
#include "platform/scene/SceneObject.h"

namespace game {

RelativeMove::RelativeMove(platform::SceneObject* target, platform::Vector3 offset, float duration)
    : target_(target), offset_(offset), duration_(duration) {}

std::shared_ptr<RelativeMove> RelativeMove::Start(platform::SceneObject* target, platform::Vector3 offset,
                                                  float duration) {
    std::shared_ptr<RelativeMove> move(new RelativeMove(target, offset, duration));
    if (duration <= 0) {
        if (target) move->Shift(*target, 1);
        return move;
    }
    const int64_t startFrame = platform::Time::FrameCount();
    move->timer_ = TimerManager::Instance().AddTimer([move, startFrame] {
        if (platform::Time::FrameCount() != startFrame) move->Step(platform::Time::DeltaTime());
    });
    return move;
}

void RelativeMove::Kill() {
    if (timer_ != 0) TimerManager::Instance().RemoveTimer(timer_);
    timer_ = 0;
}

void RelativeMove::Step(float deltaTime) {
    platform::SceneObject* target = target_.Get();
    if (!target) {
        Kill();
        return;
    }
    const float before = elapsed_;
    elapsed_ = std::min(elapsed_ + deltaTime, duration_);
    Shift(*target, (elapsed_ - before) / duration_);
    if (elapsed_ >= duration_) Kill();
}

void RelativeMove::Shift(platform::SceneObject& target, float share) const {
    const platform::Vector3 at = target.Position();
    platform::WorldTransform::SetPosition(
        target, {at.x + offset_.x * share, at.y + offset_.y * share, at.z + offset_.z * share});
}

}  // namespace game
