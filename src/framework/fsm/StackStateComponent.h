#pragma once
#include "framework/fsm/AStackStateComponent.h"
#include "framework/fsm/CallbackStackState.h"

namespace game {

// The component twin of StackState.
class StackStateComponent : public CallbackStackState<AStackStateComponent> {};

}  // namespace game
