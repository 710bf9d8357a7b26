#pragma once
#include "battle/actor/ActorController.h"

namespace game {

// The actor of a monster model (the right side).
class MonsterController : public ActorController {
public:
    bool IsMonster() const override { return true; }
};

}  // namespace game
