#pragma once
#include "framework/fsm/IStackState.h"
#include "platform/ui/UiEvent.h"

namespace game {

// The enter and exit events of a callback-driven stack state: the UI toolkit's event, so that
// scene data can also set up listeners.
using StackStateEvent = platform::UiEvent<StackAction>;

}  // namespace game
