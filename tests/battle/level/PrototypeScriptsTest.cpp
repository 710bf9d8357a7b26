/*
 * Drives small scene scripts for attacking, running to a point, looping a clip, joining objects
 * and toggling models, and checks the state they leave. Each test builds its objects in code,
 * assigns the scripts' public fields, then advances the main loop by counted frames or calls the
 * scripts directly. Clip lengths come from one shared set, so the expected moments follow from
 * frames times 0.05 s. Fields have to be assigned before the first frame, because several scripts
 * start playing or collect their objects in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/level/PrototypeScripts.h"
#include "battle/level/Run2Position.h"
#include "battle/ports/BattleView.h"
#include "framework/core/Port.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/input/Camera.h"
#include "platform/input/Input.h"
#include "platform/rig/Rigidbody.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "support/CombatFixture.h"

namespace game::test {
namespace {

using platform::SceneObject;
using platform::Vector3;

// Scene scripts on driven frames of 1/20 s, over an animation player with idle, attack, run and
// move clips.
class PrototypeScripts : public CombatFixture {
protected:
    // Attack is the one clip that does not loop, so it alone comes to an end: 0.5 s is 10 frames.
    // The tests below choose their frame counts around these lengths.
    platform::AnimationPlayer* Player(SceneObject* object) {
        auto* player = object->AddComponent<platform::AnimationPlayer>();
        player->Configure(nlohmann::json::parse(R"({"clips": [{"name": "Idle", "length": 1, "loop": true},
            {"name": "Attack", "length": 0.5}, {"name": "Run", "length": 0.8, "loop": true},
            {"name": "Move", "length": 1, "loop": true}]})"));
        return player;
    }
    // Gives an empty string when nothing plays. During a fade it names the clip being faded in:
    // Attack is reported right after the start, while the transition is still running.
    static std::string Playing(const platform::AnimationPlayer& player) {
        auto state = player.CurrentState();
        return state ? state->Clip().name : "";
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) platform::MainLoop::Step(0.05f);
    }
};

TEST_F(PrototypeScripts, AttackReturnsToIdleWhenItsClipEndsOrWhenStopped) {
    auto* object = NewObject("attacker");
    auto* player = Player(object);
    auto* attack = object->AddComponent<Attack>();
    attack->animancer = player;
    attack->idle.clip = "Idle";
    attack->attack.clip = "Attack";
    attack->StartAction();
    EXPECT_TRUE(attack->IsRunning);
    EXPECT_EQ(Playing(*player), "Attack");
    EXPECT_TRUE(player->IsInTransition(0)) << "it fades in over 0.25 s";
    // 0.3 s in: the fade is over but the clip is not. Five more frames make 0.55 s, just past its
    // end.
    Step(6);
    EXPECT_EQ(Playing(*player), "Attack");
    Step(5);  // the half-second clip has ended
    EXPECT_EQ(Playing(*player), "Idle");
    EXPECT_FALSE(attack->IsRunning);

    attack->StartAction();
    attack->StartAction();
    // 0.65 s is enough for one attack but not for two in a row, which would last 1 s and still
    // show Attack here.
    Step(13);
    EXPECT_EQ(Playing(*player), "Idle") << "a repeated start plays the attack once and ends in idle";
    attack->StartAction();
    Step(2);
    // Stopped 0.1 s into the clip; idle must show at once, without another frame.
    attack->StopAction();
    EXPECT_EQ(Playing(*player), "Idle");
    EXPECT_FALSE(attack->IsRunning);
}

// The target lies along +x and the runner starts unturned, facing +z, so it has 90 degrees to
// turn. The phases are checked in order: turn on the spot, ease in, full speed, sprint, arrival.
TEST_F(PrototypeScripts, RunnerTurnsThenEasesInRunsAndSnapsOntoItsTarget) {
    auto* object = NewObject("runner");
    auto* player = Player(object);
    auto* body = object->AddComponent<platform::Rigidbody>();
    auto* runner = object->AddComponent<Run2Position>();
    runner->idle.clip = "Idle";
    runner->move.clip = "Move";
    runner->Position = {3, 0, 0};
    // The test never assigns animancer or body; the runner has found both on its own object after
    // this frame.
    Step(1);
    EXPECT_EQ(runner->animancer, player);
    EXPECT_EQ(runner->body, body);
    EXPECT_EQ(Playing(*player), "Idle");

    runner->StartAction();
    Step(3);
    EXPECT_FALSE(runner->IsRunning) << "still turning";
    EXPECT_GT(object->localEulerAngles.y, 0.0f);
    EXPECT_LT(object->localEulerAngles.y, 90.0f);
    // The turn is complete after 5 frames, or 0.25 s. Only then does IsRunning become true, and
    // the position has not changed yet.
    Step(2);
    EXPECT_NEAR(object->localEulerAngles.y, 90.0f, 1e-3);
    EXPECT_TRUE(runner->IsRunning);
    EXPECT_EQ(object->Position(), (Vector3{0, 0, 0}));

    // The Move clip lasts 1 s, so easing in takes 0.25 s and 2 frames fall inside it. The 6 that
    // follow take the run to 0.4 s, past the easing.
    Step(2);
    EXPECT_EQ(Playing(*player), "Move");
    EXPECT_NEAR(runner->moveParameter.x, 0, 1e-5) << "the target is straight ahead";
    EXPECT_NEAR(runner->moveParameter.y, 1, 1e-5);
    EXPECT_LT(runner->currentMovementSpeed, 1.5f) << "easing in over the first quarter of the clip";
    EXPECT_TRUE(runner->IsMoving());
    Step(6);
    EXPECT_FLOAT_EQ(runner->currentMovementSpeed, 1.5f);
    // Measured from here, after the easing, so the 4 frames cover 1.5 * 0.2 = 0.3 units at
    // constant speed.
    const float before = object->Position().x;
    Step(4);
    EXPECT_NEAR(object->Position().x - before, 1.5f * 0.2f, 1e-3) << "full speed: 1.5 units per second";

    // The button is not released again, so the sprint lasts until arrival.
    platform::Input::PressMouseButton();
    Step(1);
    EXPECT_EQ(runner->moveSpeed, 2.0f) << "sprinting while the primary button is held";
    // 2 s at 2 units a second would cover 4 units, more than the whole distance of 3, so a runner
    // that did not stop would overshoot.
    Step(40);
    EXPECT_EQ(object->Position(), (Vector3{3, 0, 0})) << "it snaps onto the target";
    EXPECT_FALSE(runner->IsMoving());
    EXPECT_EQ(runner->moveParameter.x, 0.0f);
    EXPECT_EQ(runner->moveParameter.y, 0.0f);
    Step(3);
    EXPECT_EQ(object->Position(), (Vector3{3, 0, 0})) << "and stays there";
}

// Supplies only the main camera, as a plain pointer that the test sets before installing the view;
// the other two are null.
struct CameraView : BattleView {
    platform::Camera* camera = nullptr;
    platform::Camera* MainCamera() override { return camera; }
    platform::Camera* UICamera() override { return nullptr; }
    SceneObject* CombatCanvas() override { return nullptr; }
};

// Model 1 starts hidden and the scenery object has no animation player, so the collected list
// shows that hidden objects count and unanimated ones do not. Clicks then act on the first object
// in list order that can change.
TEST_F(PrototypeScripts, TestControlsShowAndHideOneAnimatedObjectPerClickAndSwitchShadows) {
    std::vector<SceneObject*> models;
    for (int i = 0; i < 3; ++i) {
        models.push_back(NewObject("model" + std::to_string(i)));
        Player(models.back());
    }
    models[1]->SetActive(false);
    NewObject("scenery");
    auto view = std::make_shared<CameraView>();
    view->camera = NewObject("camera")->AddComponent<platform::Camera>();
    Port<BattleView>::Install(view);
    auto* panel = NewObject("panel");
    auto* ctl = panel->AddComponent<TestCtl>();
    ctl->add = NewObject("add")->AddComponent<platform::Button>();
    ctl->mius = NewObject("mius")->AddComponent<platform::Button>();
    ctl->shadow = NewObject("shadow")->AddComponent<platform::Button>();
    // Fills the animated list, so the models, the camera view and the three buttons must be in
    // place before it.
    Step(1);
    EXPECT_EQ(ctl->animated, models) << "every animated object, hidden ones too";

    // Invokes the handler directly, with no pointer input or frame in between.
    auto click = [](platform::Button* b) { b->onClick.Invoke(); };
    click(ctl->mius);
    EXPECT_FALSE(models[0]->ActiveSelf());
    EXPECT_TRUE(models[2]->ActiveSelf()) << "one object per click";
    // Models 0 and 1 are both hidden now; the first in the list comes back and model 1 has to wait
    // for the next click.
    click(ctl->add);
    EXPECT_TRUE(models[0]->ActiveSelf());
    EXPECT_FALSE(models[1]->ActiveSelf());
    click(ctl->add);
    click(ctl->add);
    for (auto* m : models) EXPECT_TRUE(m->ActiveSelf()) << "a click with everything shown changes nothing";

    // Compared with the starting value, so the test holds whichever way the camera begins.
    const bool shadows = view->camera->renderShadows;
    click(ctl->shadow);
    EXPECT_NE(view->camera->renderShadows, shadows);
    click(ctl->shadow);
    EXPECT_EQ(view->camera->renderShadows, shadows);
    // The port is reached through static calls and would outlast this test's objects, while the
    // view keeps a plain pointer to the camera.
    Port<BattleView>::Uninstall();
}

TEST_F(PrototypeScripts, LoopRunsFromItsStartAndJoinMovesOnlyThePosition) {
    auto* object = NewObject("looper");
    auto* player = Player(object);
    auto* loop = object->AddComponent<LoopCtl>();
    loop->animancer = player;
    loop->run.clip = "Run";
    loop->idle.clip = "Idle";
    // The loop starts by itself in its first frame; the later stop and start take effect without
    // one.
    Step(1);
    EXPECT_EQ(Playing(*player), "Run");
    loop->StopAction();
    EXPECT_EQ(Playing(*player), "Idle");
    loop->StartAction();
    EXPECT_EQ(Playing(*player), "Run");

    auto* join = NewObject("join")->AddComponent<JoinTest>();
    join->enter = NewObject("enter");
    join->exit = NewObject("exit");
    join->enter->localEulerAngles = {0, 30, 0};
    join->exit->localPosition = {4, 1, -2};
    join->exit->localEulerAngles = {0, 120, 0};
    // The two objects have different angles, 30 and 120 degrees, so a copied rotation would show
    // up in the last check.
    join->Join();
    EXPECT_EQ(join->enter->Position(), (Vector3{4, 1, -2}));
    EXPECT_EQ(join->enter->localEulerAngles, (Vector3{0, 30, 0}));
}

}  // namespace
}  // namespace game::test
