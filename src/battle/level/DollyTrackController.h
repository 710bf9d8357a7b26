#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class DollyCart;
class SmoothPath;
}  // namespace platform

namespace game {

class HeroController;

// Drives the level's dolly cart for the game: starts and pauses the run together with the hero's
// run and idle animations, glides or jumps the cart to a waypoint, and tells how long the cart
// needs to reach one. Track positions are waypoint units.
class DollyTrackController : public platform::Component {
public:
    float startupPosition = 0;
    float speed = 0;
    int loopCount = 0;
    HeroController* heroCtrl = nullptr;

    // Settings: "startupPosition", "speed", "loopCount" and "heroCtrl", the name of the hero's
    // object, found when the controller starts.
    void Configure(const nlohmann::json& settings) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Startup();
    void Resume() { Startup(); }
    void Pause(bool deactive);
    platform::Vector3 EvaluatePosition(float position) const;
    void Smooth2Dest(int destWaypointIndex, float duration);
    void Portal2Dest(int destWaypointIndex);
    void SetDollyCartActive(bool active);
    float CalcTimeOfArriveWaypointCentre(int waypointIndex) const;
    platform::Task<void> SetupHero();

    bool isRunning() const;
    platform::SmoothPath* smoothPath() const;
    int TotalWaypointCount() const;
    int PassWaypointCount() const { return passWaypointCount_; }
    platform::DollyCart* dollyCart() const { return cart_; }

private:
    // The scene's first cart, put at the startup position; none while the scene has none.
    void FindCart();

    platform::DollyCart* cart_ = nullptr;
    std::string heroName_;
    int passWaypointCount_ = -1;
};

}  // namespace game
