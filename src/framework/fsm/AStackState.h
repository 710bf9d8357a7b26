#pragma once
#include "framework/fsm/IStackState.h"

namespace game {

// Base of plain (non-component) stack states.
class AStackState : public IStackState {};

}  // namespace game
