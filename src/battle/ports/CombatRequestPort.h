#pragma once

namespace game {

// Starts the battle a track trigger asks for: the map controller's combat request, supplied by
// the application through Port<CombatRequestPort>. While none is installed nothing starts.
class CombatRequestPort {
public:
    virtual ~CombatRequestPort() = default;
    virtual void RequestCombat(int combatId) = 0;
};

}  // namespace game
