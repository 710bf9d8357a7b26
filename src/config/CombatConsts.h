#pragma once

namespace game {

class CombatConsts {
public:
    // Event-bus message announcing a dead combatant.
    static constexpr const char* CombatUnitDeath = "CombatUnitDeath";
    // Seconds counted down before a won fight continues.
    static constexpr int ContinueCombatCountDown = 3;
};

}  // namespace game
