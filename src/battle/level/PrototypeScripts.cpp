/*
 * Drives small scene scripts: a position copy, run, idle and attack transitions, and buttons that
 * show or hide animated objects or toggle camera shadows. LoopCtl and Attack hand their
 * transitions to an animation player, while TestCtl collects its objects in Start and its Add and
 * Minus handlers work on that list.
 */
#include "battle/level/PrototypeScripts.h"

#include "battle/ports/BattleView.h"
#include "framework/core/Port.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/input/Camera.h"
#include "platform/input/WorldTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

void JoinTest::Join() {
    if (enter && exit) platform::WorldTransform::SetPosition(*enter, exit->Position());
}

void LoopCtl::StartAction() {
    if (animancer) animancer->Play(run);
}

void LoopCtl::StopAction() {
    if (animancer) animancer->Play(idle);
}

void Attack::Awake() {
    // The clip's end takes the same path as a manual stop, so IsRunning is cleared in both cases.
    attack.Events.OnEnd = [this] { StopAction(); };
}

void Attack::StartAction() {
    if (animancer) animancer->Play(attack, Fade, platform::FadeMode::FixedSpeed);
    IsRunning = true;
}

void Attack::StopAction() {
    if (animancer) animancer->Play(idle, Fade, platform::FadeMode::FixedSpeed);
    IsRunning = false;
}

void TestCtl::Start() {
    animated.clear();
    for (auto* root : platform::SceneObject::Roots())
        for (auto* player : root->GetComponentsInChildren<platform::AnimationPlayer>(true))
            animated.push_back(player->gameObject());
    if (add) add->onClick.AddListener([this] { Add(); });
    if (mius) mius->onClick.AddListener([this] { Minus(); });
    if (shadow) shadow->onClick.AddListener([this] { SwitchShadow(); });
}

void TestCtl::Add() {
    // Shows the first hidden object in list order: with A and B hidden, one call shows A and the
    // next B.
    for (auto* object : animated)
        if (!object->ActiveSelf()) return object->SetActive(true);
}

void TestCtl::Minus() {
    for (auto* object : animated)
        if (object->ActiveSelf()) return object->SetActive(false);
}

void TestCtl::SwitchShadow() {
    BattleView* view = Port<BattleView>::Installed();
    if (platform::Camera* camera = view ? view->MainCamera() : nullptr) camera->renderShadows = !camera->renderShadows;
}

}  // namespace game
