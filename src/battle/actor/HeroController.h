#pragma once
#include "battle/actor/ActorController.h"
#include "battle/actor/AnimationStore.h"

namespace game {

// The actor of a hero model (the left side).
class HeroController : public ActorController {
public:
    ClipStatePtr PlayRun() {
        AnimationStore* store = GetAnimationStore();
        return store ? store->Play(store->Run()) : nullptr;
    }
    void Update() override {}
    void Start() override { ActorController::Start(); }
};

}  // namespace game
