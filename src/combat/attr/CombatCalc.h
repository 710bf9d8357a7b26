#pragma once
#include "combat/CombatEnums.h"
#include "config/enums/GameEnums.h"

namespace game {

class CombatUnitVo;

// Pure single-precision formulas that size a hit from two combatant records. Both damage formulas
// return a positive size rounded up; the caller writes it into the hit record as a negative amount.
class CombatCalc {
public:
    // A direct hit (normal attack or skill impact): D * (S * (M * (P * (C * (A * skillMultiplier))))).
    static float CalcDamage(const CombatUnitVo& casterVo, const CombatUnitVo& enemyVo,
                            ElementalType elementalType, bool isCrit, float skillMultiplier);
    // A transformative reaction hit.
    static float CalcFusionDamage(const CombatUnitVo& casterVo, const CombatUnitVo& enemyVo,
                                  ElementalType elementalType, float fusionMultiplier);
    // The defence factor: by defence for a monster caster, by level otherwise. A zero denominator
    // or any non-finite result gives 0.5, the equal-sides value.
    static float ConvertDefense2DecreaseDamage(const CombatUnitVo& casterVo, const CombatUnitVo& enemyVo);
    static float CalcResistanceFactor(float resistance);
    static float ConvertElementalMastery2Factor(float elementalMastery, ReactionCategory reactionCategory);
};

}  // namespace game
