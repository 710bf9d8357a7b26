#pragma once
#include "config/GameEnums.h"

namespace game {

class AnimationActionController;

// The passive skills acting for one combat unit, and the hooks through which hits and reactions
// trigger them. The combat unit calls the hooks; while the manager holds no passive skill each
// hook leaves the damage unchanged and triggers nothing.
class PassiveSkillManager {
public:
    explicit PassiveSkillManager(AnimationActionController* caster) : Caster(caster) {}
    virtual ~PassiveSkillManager() = default;

    AnimationActionController* Caster;

    // A normal attack's size after the attack-damage passives.
    virtual float AmplifyAttackDamage(float damage) { return damage; }
    // Any dealt record's damage after the stamp-damage passives.
    virtual float AmplifyStampDamage(float damage) { return damage; }
    // The unit killed a combatant with a hit.
    virtual void ProcessDefeatAmplify() {}
    // The unit dealt a hit that did damage.
    virtual void ProcessAttackWhenDamagedAmplify() {}
    // A reaction credited to the unit went off.
    virtual void ProcessReactionAmplify(ReactionType) {}
    // Takes out the on-hit passives tied to `affectAttrType` (a critical hit spends the critical
    // ones); returns how many were taken out.
    virtual int RemoveAttackWhenDamagedAmplify(AttrType) { return 0; }
};

}  // namespace game
