#pragma once
#include "platform/scene/Component.h"

namespace game {

// A development-scene component that builds nothing: its creation-time and per-frame hooks do
// nothing.
class AbilityFactory : public platform::Component {};

}  // namespace game
