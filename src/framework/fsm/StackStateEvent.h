#pragma once
#include "framework/fsm/IStackState.h"
#include "framework/fsm/Multicast.h"

namespace game {

// The enter and exit events of a callback-driven stack state.
using StackStateEvent = Multicast<StackAction>;

}  // namespace game
