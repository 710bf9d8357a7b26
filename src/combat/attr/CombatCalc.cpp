/*
 * Computes the size of a hit from the records of the caster and the enemy, without changing
 * either. A direct hit multiplies separate zones for attack, critical, bonus, reaction, resistance
 * and defence. A fusion hit leaves out attack, critical and defence and builds on the level factor
 * of the caster's base block instead. Both share the resistance and mastery curves, log their
 * inputs and round up at the end.
 */
#include "combat/attr/CombatCalc.h"

#include <cmath>

#include "combat/attr/CombatUnitVo.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"

namespace game {

using platform::ToText;

float CombatCalc::CalcResistanceFactor(float resistance) {
    // The branches meet at the borders: 0.75 gives 0.25 by either formula, and 0 gives 1. Past
    // 0.75 the factor shrinks ever more slowly and stays above 0, so a resistance of 1 still lets
    // 0.2 through. A negative resistance raises damage at half rate: -0.5 gives 1.25.
    if (resistance > 0.75f) return 1 / (1 + 4 * resistance);
    if (resistance >= 0) return 1 - resistance;
    return 1 - 0.5f * resistance;
}

float CombatCalc::ConvertElementalMastery2Factor(float elementalMastery, ReactionCategory reactionCategory) {
    // Both curves start at 0 and flatten out, towards 2.78 here and 16 below. The constant in the
    // denominator is the mastery that yields half the limit: 1400 gives 1.39 here, 2000 gives 8
    // below.
    if (reactionCategory == ReactionCategory::Amplify)
        return 2.78f * elementalMastery / (1400 + elementalMastery);
    return 16 * elementalMastery / (2000 + elementalMastery);
}

float CombatCalc::ConvertDefense2DecreaseDamage(const CombatUnitVo& casterVo, const CombatUnitVo& enemyVo) {
    constexpr float equalSides = 0.5f;
    float decrease = casterVo.DecreaseDefense();
    float ignore = casterVo.IgnoreDefense();
    float own = 0;
    float other = 0;
    if (casterVo.IsMonster) {
        own = static_cast<float>(casterVo.Defense());
        other = static_cast<float>(enemyVo.Defense());
    } else {
        // The 100 is added to both sides, so two combatants of level 20 compare as 120 to 120,
        // which gives 0.5 without defence cut or ignore.
        own = static_cast<float>(casterVo.Level + 100);
        other = static_cast<float>(enemyVo.Level + 100);
    }
    float denominator = own + (1 - decrease) * other * (1 - ignore);
    // Reached, for example, when a monster attacks and both defences are 0.
    if (denominator == 0) return equalSides;
    float result = 1 - own / denominator;
    return std::isfinite(result) ? result : equalSides;
}

float CombatCalc::CalcDamage(const CombatUnitVo& casterVo, const CombatUnitVo& enemyVo,
                             ElementalType elementalType, bool isCrit, float skillMultiplier) {
    float attackZone = static_cast<float>(casterVo.Attack());
    // The critical rate is a bonus on top of the plain hit: 0.5 makes a factor of 1.5.
    float criticalZone = isCrit ? casterVo.CriticalDamageRate() + 1 : 1;
    // No 1 is added here, so with a growth factor and bonus of 0 the whole hit is 0.
    float amplifyZone = casterVo.GrowFactor() + casterVo.GetBonus(elementalType);
    float multiplier = casterVo.AvatarBaseVo->ReactionBaseMultipler;
    float reactionZone = multiplier;
    // Physical hits skip mastery and the reaction factor, but the reaction multiplier still
    // applies to them.
    if (elementalType != ElementalType::Physical) {
        ReactionCategory curve = multiplier == 1 ? ReactionCategory::Amplify : ReactionCategory::Fusion;
        float masteryFactor = ConvertElementalMastery2Factor(casterVo.ElementalMastery(), curve);
        reactionZone = reactionZone * (masteryFactor + 1 + casterVo.ReactionFactor());
    }
    float resistanceZone = CalcResistanceFactor(enemyVo.GetResistance(elementalType));
    float defenseZone = ConvertDefense2DecreaseDamage(casterVo, enemyVo);
    // Keep the grouping: single-precision products depend on their order, and a tiny difference
    // next to a whole number becomes a full point in the rounding up below.
    float damage =
        defenseZone *
        (resistanceZone * (reactionZone * (amplifyZone * (criticalZone * (attackZone * skillMultiplier)))));
    GAME_LOG("CalcDamage defenseZone: " + ToText(defenseZone) + " attackZone:  " + ToText(attackZone) +
             " damage: " + ToText(damage) + " amplifyZone: " + ToText(amplifyZone) +
             " multiplerZone: " + ToText(skillMultiplier));
    return std::ceil(damage);
}

float CombatCalc::CalcFusionDamage(const CombatUnitVo& casterVo, const CombatUnitVo& enemyVo,
                                   ElementalType elementalType, float fusionMultiplier) {
    float resistance = enemyVo.GetResistance(elementalType);
    float resistanceFactor = CalcResistanceFactor(resistance);
    float mastery = casterVo.ElementalMastery();
    float masteryFactor = ConvertElementalMastery2Factor(mastery, ReactionCategory::Fusion);
    int lvFactor = casterVo.AvatarBaseVo->LvFactor;
    float reactionFactor = casterVo.ReactionFactor();
    // With resistance 0.5, multiplier 2, level factor 100 and no mastery or reaction factor this
    // is 100; a mastery of 2000 adds 8 to the last factor and makes it 900.
    float damage = ((resistanceFactor * fusionMultiplier) * static_cast<float>(lvFactor)) *
                   (masteryFactor + 1 + reactionFactor);
    GAME_LOG("CalcFusionDamage damage: " + ToText(damage) + " resistance: " + ToText(resistance) +
             " resistanceFactor: " + ToText(resistanceFactor) + " fusionMultiplier: " +
             ToText(fusionMultiplier) + " casterVo.AvatarBaseVo.LvFactor: " + ToText(lvFactor) +
             " casterVo.ElementalMastery: " + ToText(mastery) + " casterVo.ReactionFactor: " +
             ToText(reactionFactor) + " elementalMasteryFactor: " + ToText(masteryFactor));
    return std::ceil(damage);
}

}  // namespace game
