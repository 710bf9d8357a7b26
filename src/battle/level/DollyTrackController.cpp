/*
 * Steers the scene's dolly cart through its speed and position, and keeps the hero's animation in
 * step. Awake looks for the cart, Start looks again if needed, resolves the path and registers
 * with LevelMap, and OnDestroy takes the registration back. Without a cart the controls do nothing
 * and the queries return zero, false or null.
 */
#include "battle/level/DollyTrackController.h"

#include "battle/actor/HeroController.h"
#include <nlohmann/json.hpp>

#include "battle/level/LevelMap.h"
#include "battle/level/ObjectNames.h"
#include "battle/level/SceneQuery.h"
#include "framework/utils/ActiveUtils.h"
#include "platform/core/Log.h"
#include "platform/rig/SmoothPath.h"
#include "platform/tween/Tweens.h"

namespace game {

void DollyTrackController::Configure(const nlohmann::json& settings) {
    startupPosition = settings.value("startupPosition", startupPosition);
    speed = settings.value("speed", speed);
    loopCount = settings.value("loopCount", loopCount);
    heroName_ = settings.value("heroCtrl", heroName_);
}

void DollyTrackController::FindCart() {
    cart_ = FindInScene<platform::DollyCart>();
    // Runs on each successful search, so Configure must come first for a configured position to
    // count.
    if (cart_) cart_->position = startupPosition;
}

void DollyTrackController::Awake() { FindCart(); }

void DollyTrackController::Start() {
    // A scene file may list the cart after the controller: it exists by now.
    if (!cart_) FindCart();
    // A hero assigned beforehand wins; the name is looked up only when there is none.
    if (!heroCtrl)
        if (auto* hero = ObjectNames::Find(heroName_)) heroCtrl = hero->GetComponent<HeroController>();
    // Must precede smoothPath(), which reads the path from the cart.
    if (cart_) cart_->ResolvePath();
    auto* path = smoothPath();
    if (!path) return;  // without a cart on a smooth path the track does nothing
    GAME_LOG("minPos: " + std::to_string(path->MinPos()) + " maxPos: " + std::to_string(path->MaxPos()));
    SetupHero().Forget();
    LevelMap::Register(this);
}

// Harmless for a controller that stopped early in Start, as LevelMap clears only a matching
// registration.
void DollyTrackController::OnDestroy() { LevelMap::Unregister(this); }

void DollyTrackController::Startup() {
    if (!cart_) return;
    SetDollyCartActive(true);
    cart_->speed = speed;
    if (heroCtrl) heroCtrl->PlayRun();
}

void DollyTrackController::Pause(bool deactive) {
    if (!cart_) return;
    cart_->speed = 0;
    if (heroCtrl) heroCtrl->PlayIdle(0.25f);
    // With deactive false this also switches the cart object on, so a pause can show a hidden
    // cart.
    SetDollyCartActive(!deactive);
}

platform::Vector3 DollyTrackController::EvaluatePosition(float position) const {
    auto* path = smoothPath();
    return path ? path->EvaluatePosition(position) : platform::Vector3{};
}

void DollyTrackController::Smooth2Dest(int destWaypointIndex, float duration) {
    if (!cart_) return;
    // Stops the cart's own run so that it does not pull against the tween. The speed stays 0 after
    // the glide until Startup sets it again.
    cart_->speed = 0;
    // The tween can outlive the cart, so the setter checks this weak reference before it writes.
    platform::Weak<platform::Component> alive(cart_);
    auto* cart = cart_;
    platform::Tweens::To([cart] { return cart->position; },
                         [cart, alive](float value) {
                             if (alive) cart->position = value;
                         },
                         static_cast<float>(destWaypointIndex), duration);
}

void DollyTrackController::Portal2Dest(int destWaypointIndex) {
    if (cart_) cart_->position = static_cast<float>(destWaypointIndex);
}

void DollyTrackController::SetDollyCartActive(bool active) {
    if (cart_) ActiveUtils::SetActive(cart_->gameObject(), active);
}

float DollyTrackController::CalcTimeOfArriveWaypointCentre(int waypointIndex) const {
    if (!cart_ || cart_->speed == 0) return 0;
    // Distance in waypoint units over speed: from position 2 to waypoint 5 at speed 1.5 gives 2. A
    // waypoint already passed gives a negative time, and a standing cart gives 0 by the check
    // above.
    return (static_cast<float>(waypointIndex) - cart_->position) / cart_->speed;
}

platform::Task<void> DollyTrackController::SetupHero() { co_return; }

bool DollyTrackController::isRunning() const { return cart_ && cart_->speed != 0; }

platform::SmoothPath* DollyTrackController::smoothPath() const { return cart_ ? cart_->path : nullptr; }

int DollyTrackController::TotalWaypointCount() const {
    auto* path = smoothPath();
    return path ? static_cast<int>(path->waypoints.size()) : 0;
}

}  // namespace game
