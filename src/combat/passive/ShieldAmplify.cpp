/*
 * Gives the caster a stack and then a shield, once the attribute and caster check has passed.
 */
#include "combat/passive/ShieldAmplify.h"

#include "combat/ports/AnimationActionController.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"

namespace game {

bool ShieldAmplify::IsSatisfied() { return AffectAttrType == AttrType::ShieldFactor && Caster; }

void ShieldAmplify::TakeEffect() {
    const bool satisfied = IsSatisfied();
    GAME_LOG("ShieldAmplify IsSatisfied: " + platform::ToText(satisfied) +
             " ShieldId: " + std::to_string(ShieldId) + " ShieldFactor: " + platform::ToText(ShieldFactor));
    if (!satisfied) return;
    PassiveBase::TakeEffect();
    // The handle is read again after the stack, so ConfigShield is called only if it still yields
    // an actor.
    if (auto* caster = Caster.Get()) caster->ConfigShield(ShieldId, ElementalType, AttachUnit);
}

}  // namespace game
