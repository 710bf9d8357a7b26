#pragma once
#include "framework/fsm/AStackState.h"
#include "framework/fsm/CallbackStackState.h"

namespace game {

// A ready-made plain stack state whose behaviour is its subscribers.
class StackState : public CallbackStackState<AStackState> {};

}  // namespace game
