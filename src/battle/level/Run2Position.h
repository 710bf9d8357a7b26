#pragma once
#include "platform/anim/ClipTransition.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class AnimationPlayer;
class Rigidbody;
}  // namespace platform

namespace game {

// Runs its object to `Position`: it turns toward the target over 0.2 s, then plays the movement
// blend (its parameter the direction along the object's right and forward axes, sprinting while
// the primary button is held, easing in over the first quarter of the clip) and drives its body;
// it snaps onto the target once the rest is shorter than one sprinting frame's run.
class Run2Position : public platform::Component {
public:
    static constexpr float TurnSeconds = 0.2f;

    platform::AnimationPlayer* animancer = nullptr;
    platform::Rigidbody* body = nullptr;
    platform::ClipTransition idle;
    platform::ClipTransition move;  // the movement blend's clip
    platform::Vector3 Position;
    float _TurnSpeed = 90;
    float _MovementSpeed = 1.5f;
    float _SprintMultiplier = 2;

    // The blend's state: its two-dimensional parameter and its speed.
    platform::Vector2 moveParameter;
    float moveSpeed = 0;
    float currentMovementSpeed = 0;
    platform::Vector3 direction;
    bool IsRunning = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void StartAction();
    void StopAction() { IsRunning = false; }
    bool IsMoving() const { return direction.x != 0 || direction.y != 0 || direction.z != 0; }

private:
    void PhysicsStep();
    void Arrive();
};

}  // namespace game
