/*
 * Builds the scene in which the track tests run and offers helpers to place triggers and advance
 * time. SetUp links path, cart and controller, while a spy installed as the combat port records
 * the battles that triggers ask for. The cart stands still until a test starts the controller.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/level/DollyTrackController.h"
#include "battle/level/LevelMap.h"
#include "battle/level/TriggerAction.h"
#include "battle/ports/CombatRequestPort.h"
#include "framework/core/Port.h"
#include "platform/rig/SmoothPath.h"
#include "platform/rig/TriggerVolume.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "support/CombatFixture.h"

namespace game::test {

struct CombatSpy : CombatRequestPort {
    std::vector<int> requested;
    void RequestCombat(int combatId) override { requested.push_back(combatId); }
};

// A straight track of waypoints 10 units apart along x, a cart tagged as the player, and the
// controller that drives it.
class TrackWorld : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Port<CombatRequestPort>::Install(spy);
        auto* pathObject = NewObject("path");
        path = pathObject->AddComponent<platform::SmoothPath>();
        for (int i = 0; i < 8; ++i) path->waypoints.push_back({10.0f * i, 0, 0});
        cartObject = NewObject("cart");
        cart = cartObject->AddComponent<platform::DollyCart>();
        cart->path = path;
        cartObject->AddComponent<platform::Tag>()->tag = "Player";
        controller = NewObject("track")->AddComponent<DollyTrackController>();
        controller->speed = 2;
        // One frame runs before the test body, so tests begin with components that have already
        // been through a frame.
        Step();
    }
    void Step(int frames = 1, float dt = 0.05f) {
        for (int i = 0; i < frames; ++i) platform::MainLoop::Step(dt);
    }
    // Needs the path from SetUp for its position. The caller adds the rest of the config before
    // stepping.
    TriggerAction* Trigger(int waypoint, TriggerType type) {
        auto* object = NewObject("TriggerAction" + std::to_string(waypoint));
        object->localPosition = path->EvaluatePosition(static_cast<float>(waypoint));
        auto* trigger = object->AddComponent<TriggerAction>();
        // Two units to each side, so a cart on this track enters 0.2 waypoints before the centre.
        trigger->size = {4, 4, 4};
        trigger->actionConfig->waypointIndex = waypoint;
        trigger->actionConfig->triggerType = type;
        return trigger;
    }

    // Shared with the port, so tests can read the requests here.
    std::shared_ptr<CombatSpy> spy = std::make_shared<CombatSpy>();
    // These four pointers have no value until SetUp assigns them.
    platform::SmoothPath* path;
    platform::SceneObject* cartObject;
    platform::DollyCart* cart;
    DollyTrackController* controller;
};

}  // namespace game::test
