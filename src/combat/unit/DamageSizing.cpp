/*
 * Rolls the size of a hit and writes it into the hit's record as a negative amount, since health
 * changes by adding it. An attack goes through element, critical roll, damage formula, dodge,
 * passives and the floor in that order, and may then draw a counter. A reaction hit is first
 * checked against the target's health and throttle. Both paths need the value records of the two
 * units to be set.
 */
#include "combat/unit/DamageSizing.h"

#include <cmath>
#include <memory>
#include <string>

#include "combat/Health.h"
#include "combat/Rounding.h"
#include "combat/attr/CombatCalc.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/element/AttachMonitor.h"
#include "combat/element/Enchanting.h"
#include "combat/passive/PassiveSkillManager.h"
#include "combat/ports/CombatFloatTips.h"
#include "combat/unit/Unit.h"
#include "config/GameConfig.h"
#include "framework/core/Port.h"
#include "framework/core/RecyclingAllocator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ValueText.h"
#include "platform/scene/SceneObject.h"

namespace game {

using platform::ToText;

bool DamageSizing::ProcessAttackDamage(Unit& caster, Unit& target, const DamageInfoPtr& record) {
    CombatUnitVo& casterVo = *caster.CombatUnitVo();
    CombatUnitVo& targetVo = *target.CombatUnitVo();

    ElementalType element = ElementalType::Physical;
    if (caster.enchanting && GameConfig::IsStartupAttackEnchanting) {
        const AttachmentDataPtr& gauge = caster.enchanting->data;
        if (target.attachMonitor &&
            target.attachMonitor->BeAttach(gauge, caster.AnimationActionController, true))
            element = gauge->elementalType;
        // The record still holds the element it came in with, as it is overwritten only further
        // down. A raised reaction multiplier prefers that element to the one of the gauge, whether
        // or not the gauge attached.
        if (casterVo.AvatarBaseVo->ReactionBaseMultipler > 1) element = record->ElementalType;
    }

    float criticalRate = casterVo.CriticalRate();
    // The test against 0 matters when the roll itself is 0: 0 <= 0 would otherwise turn a rate of
    // 0 into a critical.
    bool critical = platform::Random::Value() <= criticalRate && criticalRate != 0;
    if (critical) {
        int spent = caster.PassiveSkillManager->RemoveAttackWhenDamagedAmplify(AttrType::CriticalRate);
        GAME_LOG("暴击被触发，与暴击触发相关的被动数量：" + std::to_string(spent));
    }

    float damage = CombatCalc::CalcDamage(casterVo, targetVo, element, critical, 1);

    float dodge = targetVo.Dodge();
    if (platform::Random::Value() <= dodge && dodge != 0) {
        if (auto* tips = Port<CombatFloatTips>::Installed()) tips->SpawnAndShow(target.gameObject(), "MISS");
        // A dodge shrinks the hit instead of cancelling it: 100 damage against a dodge of 0.25
        // leaves 75.
        damage *= 1 - dodge;
    }

    GAME_LOG("ProcessAttackDamage damage: " + ToText(damage));
    damage = caster.PassiveSkillManager->AmplifyAttackDamage(damage);
    GAME_LOG("ProcessAttackDamage 2 damage: " + ToText(damage));
    // Applied after dodge and passives, so even a full dodge, which multiplies by 0, still costs
    // the target 1.
    if (damage < 1) damage = 1;

    record->ElementalType = element;
    record->Damage = -damage;
    record->IsCritical = critical;

    float counter = targetVo.Counter();
    if (platform::Random::Value() <= counter && !Approximately(counter, 0))
        CounterAttack(caster, target, damage);
    return true;
}

// The strike goes straight to TakeDamage and not through ProcessAttackDamage, so it rolls no
// critical, dodge or counter of its own. A hit of 25 comes back as -12. Being physical, it is kept
// out of the merge cache.
void DamageSizing::CounterAttack(Unit& caster, Unit& target, float damage) {
    auto counter = MakeRecycled<DamageInfo>(DamageType::Physical, -std::floor(damage * 0.5f), DamageColor::Yellow);
    caster.TakeDamage(counter, &target);
    if (auto* tips = Port<CombatFloatTips>::Installed()) tips->SpawnAndShow(target.gameObject()->Position(), "反击");
}

bool DamageSizing::ProcessReactionDamage(Unit& caster, Unit& target, const DamageInfoPtr& record,
                                         ReactionType reactionType, ElementalType elementalType,
                                         float multiplier) {
    if (target.Health->CurValue() <= 0) return false;
    // Asked only after the health check, because a hit that passes the throttle is also counted by
    // it; a target already down must not use up a place.
    if (!target.PassThrottle(reactionType)) return false;
    float size =
        CombatCalc::CalcFusionDamage(*caster.CombatUnitVo(), *target.CombatUnitVo(), elementalType, multiplier);
    record->Damage = -size;
    record->ElementalType = elementalType;
    record->IsCritical = false;
    if (reactionType == ReactionType::Blossom)
        GAME_LOG("CastDamage Blossom casterVo: " + std::to_string(caster.CombatUnitVo()->Id) +
                 " enemyVo: " + std::to_string(target.CombatUnitVo()->Id) + " damage: " + ToText(size));
    return true;
}

}  // namespace game
