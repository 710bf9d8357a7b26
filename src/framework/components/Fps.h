#pragma once
#include "platform/scene/Component.h"

namespace game {

// A placeholder for a frame-rate display; it does nothing.
class Fps : public platform::Component {};

}  // namespace game
