#pragma once
#include "framework/fsm/IStackState.h"
#include "platform/scene/Component.h"

namespace game {

// Base of stack states that live on scene objects.
class AStackStateComponent : public platform::Component, public IStackState {
public:
    virtual void Init() {}
};

}  // namespace game
