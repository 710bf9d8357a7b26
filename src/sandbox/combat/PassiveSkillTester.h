#pragma once
#include <memory>

#include "combat/passive/AttackDamageAmplify.h"
#include "combat/passive/AttackWhenDamagedAmplify.h"
#include "combat/passive/DefeatAmplify.h"
#include "combat/passive/HealthSatisfyAmplify.h"
#include "combat/passive/PassiveSkillManager.h"
#include "combat/passive/ReactionAmplify.h"
#include "combat/passive/StampDamageAmplify.h"

namespace game {

class AnimationActionController;

// Sandbox driver for passive skills: builds sample passives in code and triggers them through a
// manager of its own, which the Test operations put into the given actor's unit.
class PassiveSkillTester {
public:
    PassiveSkillTester();

    std::shared_ptr<PassiveSkillManager> passiveSkillManager;

    static std::shared_ptr<AttackDamageAmplify> CreateAttackDamageAmplify();
    static std::shared_ptr<DefeatAmplify> CreateHarvestDefeatAmplify(AnimationActionController* caster);
    static std::shared_ptr<DefeatAmplify> CreatePursuitDefeatAmplify(AnimationActionController* caster);
    static std::shared_ptr<AttackWhenDamagedAmplify> CreateAttackWhenDamagedAmplify(AnimationActionController* caster);
    static std::shared_ptr<HealthSatisfyAmplify> CreateHealthSatisfyAmplify(AnimationActionController* caster,
                                                                            AttrType attrType, bool isGE,
                                                                            float paramValue);
    static std::shared_ptr<ReactionAmplify> CreateReactionAmplify(AnimationActionController* caster, AttrType attrType,
                                                                  float value);
    static std::shared_ptr<StampDamageAmplify> CreateStampDamageAmplify(AnimationActionController* caster, float value);

    // The same attack-damage sample three times on a hit of 100; returns the amplified hit.
    float TestAttackDamageAmplify();
    // The harvest sample and two separate pursuit samples, then one kill.
    void TestDefeatAmplify(AnimationActionController* caster);
    // Critical rate at 90 % health or more, life steal below 90 %, then the fight-start hook.
    void TestHealthSatisfyAmplify(AnimationActionController* caster);

private:
    void UseOn(AnimationActionController* caster);
};

}  // namespace game
