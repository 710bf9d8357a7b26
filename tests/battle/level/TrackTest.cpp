/*
 * Steps a cart along the straight track of the fixture and checks what its position sets off:
 * timing queries, volume events and trigger actions. Control runs in a loop, since the controller
 * moves the cart, the cart enters a trigger's volume, and the trigger then pauses, hides or moves
 * the cart through the controller. Nothing advances between calls to Step, so each expectation
 * belongs to a known sum of frame times. Trigger configs are filled in before the frames in which
 * the cart reaches them.
 */
#include <gtest/gtest.h>

#include "TrackWorld.h"
#include "battle/level/Spawner.h"

namespace game::test {
namespace {

using platform::SceneObject;
using platform::Vector3;

using Track = TrackWorld;

TEST_F(Track, CartRunsBetweenWaypointsOnDrivenFramesAndStopsAtTheEnd) {
    EXPECT_EQ(LevelMap::dollyTrackController(), controller);
    EXPECT_EQ(controller->TotalWaypointCount(), 8);
    controller->Startup();
    EXPECT_TRUE(controller->isRunning());
    Step(5, 0.1f);  // 2 waypoints per second for 0.5 s
    EXPECT_FLOAT_EQ(cart->position, 1.0f);
    EXPECT_NEAR(cartObject->Position().x, 10.0f, 1e-4);
    Step(5, 0.1f);
    EXPECT_NEAR(cartObject->Position().x, 20.0f, 1e-4);
    // Six more seconds at 2 waypoints per second would take the cart from 2 to 14, so 7 can only
    // come from the stop at the end.
    Step(60, 0.1f);
    EXPECT_FLOAT_EQ(cart->position, 7.0f) << "the cart stops at the last waypoint";
    EXPECT_NEAR(controller->EvaluatePosition(2.5f).x, 25.0f, 1e-4) << "a straight path stays straight between points";
}

TEST_F(Track, ArrivalTimesPausesAndJumps) {
    EXPECT_EQ(controller->CalcTimeOfArriveWaypointCentre(7), 0.0f) << "a stopped cart gives no delay";
    cart->position = 3.5f;
    controller->Startup();
    // Distance in waypoints over speed: (7 - 3.5) / 2 = 1.75 s.
    EXPECT_FLOAT_EQ(controller->CalcTimeOfArriveWaypointCentre(7), 1.75f);
    // A waypoint already passed gives a negative time, (2 - 3.5) / 2, and is not clamped to zero.
    EXPECT_FLOAT_EQ(controller->CalcTimeOfArriveWaypointCentre(2), -0.75f);

    // Both calls stop the cart; the argument decides whether its object is hidden as well.
    controller->Pause(false);
    EXPECT_FALSE(controller->isRunning());
    EXPECT_TRUE(cartObject->ActiveSelf());
    controller->Pause(true);
    EXPECT_FALSE(cartObject->ActiveSelf());

    controller->Portal2Dest(6);
    EXPECT_EQ(cart->position, 6.0f);
    EXPECT_FALSE(controller->isRunning()) << "a jump does not start the cart";

    // Pause(true) hid the cart, so it is made active again here without relying on the jump to do
    // so.
    controller->SetDollyCartActive(true);
    controller->Smooth2Dest(4, 1.0f);
    // Ten frames are 0.5 s of a 1 s glide from 6 to 4. Only the bounds are checked, which leaves
    // the shape of the easing open.
    Step(10, 0.05f);
    EXPECT_GT(cart->position, 4.0f) << "halfway through the glide";
    EXPECT_LT(cart->position, 6.0f);
    // The total is now 1.1 s, past the glide's duration, so the cart must rest exactly on 4
    // without overshooting.
    Step(12, 0.05f);
    EXPECT_FLOAT_EQ(cart->position, 4.0f);
}

TEST_F(Track, LaterControllerReplacesTheFirstAndADestroyedOneIsForgotten) {
    auto* second = NewObject("track 2")->AddComponent<DollyTrackController>();
    Step();
    EXPECT_EQ(LevelMap::dollyTrackController(), second);
    // Destroying the replaced controller must not clear the lookup, which by now belongs to the
    // second one.
    SceneObject::DestroyImmediate(controller->gameObject());
    EXPECT_EQ(LevelMap::dollyTrackController(), second);
    SceneObject::DestroyImmediate(second->gameObject());
    EXPECT_EQ(LevelMap::dollyTrackController(), nullptr);
    // With no controller registered the static query answers 0, the same value a stopped cart
    // gives.
    EXPECT_EQ(LevelMap::CalcTimeOfArriveWaypointCentre(3), 0.0f);
}

TEST_F(Track, VolumeRaisesEnterAndExitOnceWithoutRepeat) {
    struct Case {
        bool repeat;
        int enters, exits;
    };
    for (const Case c : {Case{false, 1, 1}, Case{true, 2, 2}}) {
        auto* object = NewObject("volume");
        object->localPosition = {50, 0, 0};
        auto* volume = object->AddComponent<platform::TriggerVolume>();
        volume->repeat = c.repeat;
        int enters = 0, exits = 0;
        volume->onEnter = [&] { ++enters; };
        volume->onExit = [&] { ++exits; };
        // Stands inside the volume throughout without a tag; if it raised events, the counts below
        // would be too high.
        auto* stranger = NewObject("untagged");
        stranger->localPosition = {50, 0, 0};
        auto* walker = NewObject("walker");
        walker->AddComponent<platform::Tag>()->tag = "Player";
        // Outside, in, a small move within, out, in, out: two visits. Without repeat only the
        // first visit counts, and the move from 50 to 50.2 must not count as another entry. The
        // fixture's cart is tagged Player too, but it rests at x 0, outside the volume.
        for (float x : {0.0f, 50.0f, 50.2f, 0.0f, 50.0f, 0.0f}) {
            walker->localPosition = {x, 0, 0};
            Step();
        }
        EXPECT_EQ(enters, c.enters) << "repeat " << c.repeat;
        EXPECT_EQ(exits, c.exits) << "repeat " << c.repeat;
        // Both go before the next case, so that one volume and one walker are present at a time.
        SceneObject::DestroyImmediate(object);
        SceneObject::DestroyImmediate(walker);
    }
}

TEST_F(Track, CombatTriggerPausesAtTheCentreAndRequestsItsBattleOnce) {
    auto* trigger = Trigger(2, TriggerType::Combat);
    trigger->actionConfig->combatId = 501;
    controller->Startup();
    // The volume reaches 2 units, or 0.2 waypoints, to each side of its centre. After 0.95 s the
    // cart is at 1.9, inside but not yet at the centre.
    Step(19, 0.05f);  // the cart enters the volume at 1.8 and is due at the centre 2.0 at 1.0 s
    EXPECT_TRUE(trigger->isTriggering);
    EXPECT_TRUE(spy->requested.empty());
    Step(3, 0.05f);
    EXPECT_FALSE(controller->isRunning()) << "paused at the centre";
    // One frame moves the cart 0.1 waypoints, so the pause may land up to about a frame away from
    // the exact centre.
    EXPECT_NEAR(cart->position, 2.0f, 0.11f);
    EXPECT_TRUE(spy->requested.empty()) << "the battle comes 0.2 s after the pause";
    Step(5, 0.05f);
    EXPECT_EQ(spy->requested, (std::vector<int>{501}));
    // A direct second entry while the cart still stands in the volume; the ten frames after it
    // leave ample time for a repeated request to show.
    trigger->OnTriggerActionEnter();
    Step(10, 0.05f);
    EXPECT_EQ(spy->requested.size(), 1u) << "entering again while triggering does nothing";
    EXPECT_TRUE(trigger->gameObject()->ActiveSelf()) << "a combat trigger stays until the cart leaves";
}

TEST_F(Track, PortalHidesTheCartJumpsItAndClosesBehind) {
    auto* trigger = Trigger(1, TriggerType::Portal);
    trigger->actionConfig->portal.portalStartIndex = 1;
    trigger->actionConfig->portal.portalDestIndex = 6;
    auto* closeFx = NewObject("close fx");
    closeFx->SetActive(false);
    trigger->actionConfig->portal.templateInstance.vfxPortalClose = closeFx;
    // Position and object are both set to the centre by hand, because the controller is not
    // started here and the next frame must already find the cart inside.
    cart->position = 1;
    cartObject->localPosition = path->EvaluatePosition(1);
    Step();  // entered at the centre: pause now, the action 0.2 s later
    EXPECT_FALSE(controller->isRunning());
    Step(5, 0.05f);
    EXPECT_FALSE(cartObject->ActiveSelf()) << "the cart hides while the portal prepares";
    // Thirteen frames since the entry make 0.65 s, just short of the jump at 0.2 + 0.5 = 0.7 s;
    // the three frames after these reach 0.8 s.
    Step(8, 0.05f);
    EXPECT_FALSE(cartObject->ActiveSelf());
    Step(3, 0.05f);  // 0.5 s after the action
    EXPECT_EQ(cart->position, 6.0f);
    EXPECT_TRUE(cartObject->ActiveSelf());
    EXPECT_TRUE(closeFx->ActiveSelf());
    // The jump from 1 to 6 is itself what takes the cart out of the volume, and the trigger's
    // object then goes inactive.
    Step(11, 0.05f);
    EXPECT_FALSE(trigger->gameObject()->ActiveSelf()) << "the cart left the volume and the trigger is done";
    EXPECT_FALSE(controller->isRunning()) << "the cart stays paused at the destination";
}

TEST_F(Track, PickWithoutPauseActsOnTheRunAndRevealsItsList) {
    auto* spawner = NewObject("spawner")->AddComponent<Spawner>();
    auto* pick = Trigger(1, TriggerType::Pick);
    // A pick needs this flag to reveal its list, unlike the WillTrigger type below, which has no
    // flag set.
    pick->actionConfig->willTrigger = true;
    pick->actionConfig->willTriggerWaypointList = {4, 5};
    auto* reveal = Trigger(3, TriggerType::WillTrigger);
    reveal->actionConfig->willTriggerWaypointList = {6};
    reveal->actionConfig->isTriggerPauseInCentre = true;
    std::vector<TriggerAction*> later;
    for (int waypoint : {4, 5, 6}) later.push_back(Trigger(waypoint, TriggerType::Talk));
    for (TriggerAction* t : {pick, reveal, later[0], later[1], later[2]}) {
        // The spawner receives configs, not triggers, so each config carries a weak link back to
        // its trigger.
        t->actionConfig->triggerAction = platform::Weak<TriggerAction>(t);
        spawner->actionConfigs.push_back(t->actionConfig);
    }
    // Must be set before InitTriggers, which hides the triggers marked this way.
    for (TriggerAction* t : later) t->actionConfig->presentType = PresentType::BeTriggered;
    spawner->InitTriggers();
    for (TriggerAction* t : later) EXPECT_FALSE(t->gameObject()->ActiveSelf());
    controller->Startup();
    Step(12, 0.05f);  // past waypoint 1
    EXPECT_TRUE(controller->isRunning()) << "a pick that does not pause lets the cart run on";
    EXPECT_FALSE(pick->gameObject()->ActiveSelf());
    EXPECT_TRUE(pick->wasTriggered);
    EXPECT_TRUE(later[0]->gameObject()->ActiveSelf()) << "the pick's list is revealed after its action";
    EXPECT_TRUE(later[1]->gameObject()->ActiveSelf());
    EXPECT_FALSE(later[2]->gameObject()->ActiveSelf());
    // Unpaused, 42 frames would bring the cart to 4.2. It stops at 3 instead, so waypoint 4 is not
    // reached and its trigger cannot disturb the result.
    Step(30, 0.05f);
    EXPECT_FALSE(controller->isRunning()) << "the reveal pauses at its centre";
    EXPECT_TRUE(later[2]->gameObject()->ActiveSelf()) << "a reveal trigger shows its list without the flag";
    EXPECT_FALSE(reveal->gameObject()->ActiveSelf());
}

TEST_F(Track, ShowingAndHidingTheListWaitsItsDelayAndNoneChangesNothing) {
    auto* gate = NewObject("gate");
    auto* trigger = Trigger(0, TriggerType::Talk);
    auto& config = *trigger->actionConfig;
    config.willActiveInactive = true;
    config.activeInactiveList = {gate};
    config.activeInactiveDelay = 0.3f;
    config.activeState = ActiveState::None;
    trigger->ProcessActiveInactive();
    // 0.5 s is longer than the delay of 0.3 s, so a change would have shown by now.
    Step(10, 0.05f);
    EXPECT_TRUE(gate->ActiveSelf());
    config.activeState = ActiveState::Inactive;
    trigger->ProcessActiveInactive();
    // 0.25 s is still within the delay; two more frames make 0.35 s and the gate goes inactive.
    Step(5, 0.05f);
    EXPECT_TRUE(gate->ActiveSelf());
    Step(2, 0.05f);
    EXPECT_FALSE(gate->ActiveSelf());
}

}  // namespace
}  // namespace game::test
