#pragma once
#include <memory>
#include <vector>

#include "combat/buff/BuffDynamic.h"
#include "platform/scene/Component.h"

namespace game {

class AvatarUnitBase;

// The live records of the buff effects applied to one acceptor unit, and their countdowns. One
// record may stand in the list more than once; each entry counts as one stack.
class BuffImpactAgent : public std::enable_shared_from_this<BuffImpactAgent> {
public:
    explicit BuffImpactAgent(AvatarUnitBase* acceptorUnit);

    platform::Weak<AvatarUnitBase> acceptor;
    std::vector<BuffDynamicPtr> buffDynamics;

    // The first record of that buff and effect (or of that buff), or nullptr.
    BuffDynamicPtr GetBuffDynamic(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect) const;
    BuffDynamicPtr GetBuffDynamic(const RowPtr<Buff>& buff) const;
    // Entries whose buff id and effect id are both equal.
    int GetBuffCountWhenBuffHasDuration(int buffId, int buffAffectId) const;
    // Stacks of the pair: entries for a timed buff, the record's count for a permanent one.
    int GetBuffCount(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect) const;
    // True when a permanent buff's pair has reached its limit; timed buffs are limited on adding.
    bool CheckBuffAffectCountLimit(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect) const;
    // Records one application on the acceptor's current extra block; a timed buff starts its
    // 0.1 s countdown, which takes the change back when it runs out. nullptr when a timed buff
    // is at its stack limit.
    BuffDynamicPtr AddBuffDynamic(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect);
    // Drops the first entry of the found record; attributes and timers are left alone.
    void RemoveBuffDynamic(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect);
    void RemoveBuffDynamic(const RowPtr<Buff>& buff);
    // Drops the first entry of that record.
    void RemoveEntry(const BuffDynamicPtr& record);
    // Removes the record's countdown timer, if any.
    static void StopCountdown(BuffDynamic& record);

private:
    void CountDown(const BuffDynamicPtr& record);
};

using BuffImpactAgentPtr = std::shared_ptr<BuffImpactAgent>;

}  // namespace game
