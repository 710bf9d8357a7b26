#pragma once
#include <vector>

#include "platform/anim/ClipTransition.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace platform {
class AnimationPlayer;
class Button;
class SceneObject;
}  // namespace platform

// Scene scripts of the test scenes, used to try out animation, movement, joining and camera
// settings. Each acts only in a scene that carries it; no flow of the game reaches them.
namespace game {

class CardManager : public platform::Component {};
class SplineTest : public platform::Component {};

class TestShow : public platform::Component {
public:
    void Test() {}
    platform::Task<void> FetchStarFx() { co_return; }
};

// Moves `enter` onto `exit`'s position; its rotation stays its own.
class JoinTest : public platform::Component {
public:
    platform::SceneObject* enter = nullptr;
    platform::SceneObject* exit = nullptr;

    void Join();
};

// Plays the run transition when it starts and on StartAction, the idle one on StopAction.
class LoopCtl : public platform::Component {
public:
    platform::AnimationPlayer* animancer = nullptr;
    platform::ClipTransition run;
    platform::ClipTransition idle;

    void Start() override { StartAction(); }
    void StartAction();
    void StopAction();
};

// An attack on demand: the attack transition with a 0.25 s fade, back to idle when the clip ends
// or on StopAction.
class Attack : public platform::Component {
public:
    static constexpr float Fade = 0.25f;

    platform::AnimationPlayer* animancer = nullptr;
    platform::ClipTransition idle;
    platform::ClipTransition attack;
    std::vector<platform::SceneObject*> targets;  // carried; nothing reads them
    bool IsRunning = false;

    void Awake() override;
    void StartAction();
    void StopAction();
};

// Shows and hides the scene's animated objects one per click and switches the main camera's
// shadows.
class TestCtl : public platform::Component {
public:
    platform::Button* add = nullptr;
    platform::Button* mius = nullptr;
    platform::Button* shadow = nullptr;
    std::vector<platform::SceneObject*> animated;

    void Start() override;
    void Add();
    void Minus();
    void SwitchShadow();
};

}  // namespace game
