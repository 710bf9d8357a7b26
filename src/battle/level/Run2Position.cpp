/*
 * Moves an object to a target point by splitting the work between frames and physics steps.
 * StartAction turns it and sets IsRunning when the turn completes; Update then refreshes the
 * direction, blend parameter and speeds, and PhysicsStep makes the body's velocity from them.
 * Arrive zeroes the direction, so the next step writes zero velocity.
 */
#include "battle/level/Run2Position.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/WorldTransform.h"
#include "platform/rig/Rigidbody.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

}  // namespace

void Run2Position::Awake() {
    if (!animancer) animancer = gameObject()->GetComponent<platform::AnimationPlayer>();
    if (!body) body = gameObject()->GetComponent<platform::Rigidbody>();
    if (body) body->onPhysicsStep = [this] { PhysicsStep(); };
    moveParameter = {};
    moveSpeed = 0;
}

void Run2Position::Start() {
    if (animancer) animancer->Play(idle);
}

void Run2Position::StartAction() {
    platform::Vector3 at = gameObject()->Position();
    // Yaw 0 faces +z, so x comes first: a target 3 units along +x gives atan2(3, 0), which is 90
    // degrees.
    const float yaw = std::atan2(Position.x - at.x, Position.z - at.z) * kDegrees;
    // The tween can complete after the component is gone; the weak handle then keeps the callback
    // from writing to it.
    platform::Weak<platform::Component> alive(this);
    platform::Tweens::LocalRotate(gameObject(), {0, yaw, 0}, TurnSeconds)->OnComplete([this, alive] {
        if (alive) IsRunning = true;
    });
}

void Run2Position::Update() {
    if (!IsRunning) return;
    platform::Vector3 at = gameObject()->Position();
    platform::Vector3 flat{Position.x - at.x, 0, Position.z - at.z};
    const float distance = std::hypot(flat.x, flat.z);
    // With the default speeds and a 0.02 s frame the limit is 1.5 * 2 * 0.02 = 0.06.
    if (distance < _MovementSpeed * _SprintMultiplier * platform::Time::DeltaTime()) return Arrive();
    direction = {flat.x / distance, 0, flat.z / distance};
    const float yaw = gameObject()->localEulerAngles.y / kDegrees;
    const platform::Vector3 right{std::cos(yaw), 0, -std::sin(yaw)};
    const platform::Vector3 forward{std::sin(yaw), 0, std::cos(yaw)};
    // Dot products with the object's own axes: moving the way it faces gives (0, 1), moving to its
    // right gives (1, 0).
    moveParameter = {direction.x * right.x + direction.z * right.z, direction.x * forward.x + direction.z * forward.z};
    moveSpeed = platform::Input::GetMouseButton(platform::Input::PrimaryButton) ? _SprintMultiplier : 1;
    auto state = animancer ? animancer->Play(move) : nullptr;
    if (state) state->speed = moveSpeed;
    const float time = state ? state->NormalizedTime() : 1;
    // At normalized time 0.1 the factor is 0.4, so 1.5 becomes 0.6; without a state time is 1 and
    // full speed applies.
    currentMovementSpeed = time < 0.25f ? _MovementSpeed * std::clamp(4 * time, 0.0f, 1.0f) : _MovementSpeed;
}

void Run2Position::Arrive() {
    platform::WorldTransform::SetPosition(*gameObject(), {Position.x, gameObject()->Position().y, Position.z});
    direction = {};
    moveParameter = {};
    IsRunning = false;
}

void Run2Position::PhysicsStep() {
    if (!body) return;
    const float speed = moveSpeed * currentMovementSpeed;
    body->velocity = {direction.x * speed, direction.y * speed, direction.z * speed};
}

}  // namespace game
