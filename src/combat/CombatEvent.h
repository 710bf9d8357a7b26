#pragma once
#include "platform/core/Multicast.h"

namespace game {

// A multicast callback of the combat model (attribute, health and gauge changes, hits).
template <typename... Args>
using CombatEvent = platform::Multicast<Args...>;

}  // namespace game
