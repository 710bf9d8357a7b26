/*
 * Scales damage through AmplifyDamage when a current target of the caster carries a listed
 * element, and returns it unchanged otherwise. The targets are examined again at each Amplify
 * call, so the result follows their gauges from hit to hit.
 */
#include "combat/passive/StampDamageAmplify.h"

#include <algorithm>

#include "combat/ability/AvatarUnitBase.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/ability/UnitCast.h"
#include "combat/element/AttachMonitor.h"
#include "combat/element/Attachment.h"
#include "combat/ports/AnimationActionController.h"

namespace game {

namespace {

bool CarriesAny(AvatarUnitBase& target, const std::vector<ElementalType>& elements) {
    // A target without a monitor or an attachment carries nothing; empty gauge entries are skipped
    // below.
    Attachment* aura = target.attachMonitor ? target.attachMonitor->attachment.Get() : nullptr;
    if (!aura) return false;
    return std::any_of(aura->attachments.begin(), aura->attachments.end(), [&](const AttachmentDataPtr& gauge) {
        return gauge && std::find(elements.begin(), elements.end(), gauge->elementalType) != elements.end();
    });
}

}  // namespace

void StampDamageAmplify::Init() { AffectAttrType = AttrType::Damage; }

bool StampDamageAmplify::IsSatisfied() {
    auto* actor = Caster.Get();
    AvatarUnitBase* unit = actor ? actor->AvatarUnit : nullptr;
    // An empty element list matches no target, so such a passive never scales.
    if (!unit || ContextElementalTypes.empty() || !unit->CombatTargetAssigner) return false;
    // One matching target is enough, and further matches do not raise the damage.
    for (ICombatUnit* target : unit->CombatTargetAssigner->Targets)
        if (CarriesAny(CastTo<AvatarUnitBase>(target), ContextElementalTypes)) return true;
    return false;
}

float StampDamageAmplify::Amplify(float damage) { return IsSatisfied() ? AmplifyDamage(damage) : damage; }

}  // namespace game
