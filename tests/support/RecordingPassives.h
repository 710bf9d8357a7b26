/*
 * Lets a test drive and observe the passive hooks of a fight: it sets the factors and the critical
 * count beforehand, then reads the counters and lists after the combat code has called the
 * overrides. Damage passes through unchanged while both factors stay at 1.
 */
#pragma once
#include <vector>

#include "combat/passive/PassiveSkillManager.h"

namespace game::test {

// A passive manager that counts the hooks the combat unit calls and can scale attack damage.
class RecordingPassives : public PassiveSkillManager {
public:
    using PassiveSkillManager::PassiveSkillManager;

    float attackFactor = 1;
    float stampFactor = 1;
    int criticalPassives = 0;
    int defeats = 0;
    int attackWhenDamaged = 0;
    std::vector<ReactionType> reactions;
    std::vector<AttrType> removals;

    float AmplifyAttackDamage(float damage) override { return damage * attackFactor; }
    float AmplifyStampDamage(float damage) override { return damage * stampFactor; }
    void ProcessDefeatAmplify() override { ++defeats; }
    void ProcessAttackWhenDamagedAmplify() override { ++attackWhenDamaged; }
    void ProcessReactionAmplify(ReactionType type) override { reactions.push_back(type); }
    // Nothing is taken away here: the call is noted and the preset count comes back, the same on
    // each call until the test changes it.
    int RemoveAttackWhenDamagedAmplify(AttrType type) override {
        removals.push_back(type);
        return criticalPassives;
    }
};

}  // namespace game::test
