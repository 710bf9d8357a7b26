#pragma once
#include "combat/DamageInfo.h"
#include "config/enums/GameEnums.h"

namespace game {

class Unit;

// How big the hits a unit deals are: its normal attacks (element through the enchantment, the
// critical roll, dodge, the attack passives, a floor of 1, and the target's counter) and its
// reaction damage (throttled by the target, sized by the fusion formula).
class DamageSizing {
public:
    // Fills the attack's record; always lets the hit through.
    static bool ProcessAttackDamage(Unit& caster, Unit& target, const DamageInfoPtr& record);
    // Fills the reaction hit's record; false when the target is down or its throttle holds.
    static bool ProcessReactionDamage(Unit& caster, Unit& target, const DamageInfoPtr& record,
                                      ReactionType reactionType, ElementalType elementalType, float multiplier);

private:
    // The target strikes back for half the damage, rounded down, in yellow.
    static void CounterAttack(Unit& caster, Unit& target, float damage);
};

}  // namespace game
