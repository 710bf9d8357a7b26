/*
 * Runs one ability effect: it records the parents, fetches the targets, trims them by the
 * conditions, then signals the start and invokes the effect.
 */
#include "combat/ability/AbilityActionBase.h"

#include <algorithm>

#include "combat/ability/Conditions.h"
#include "platform/core/Log.h"

namespace game {

bool AbilityActionBase::Satisfies(ICombatUnit* target) const {
    for (const auto& condition : Conditions)
        if (!condition->IsSatisfied(target)) return false;
    return true;
}

void AbilityActionBase::CheckAndInvoke(AbilityActionBase* parentAction, AbilityEventBase* parentEvent) {
    ParentAction = parentAction;
    ParentEvent = parentEvent;
    SetTargetUnits();
    GAME_LOG("CheckAndInvoke TargetUnits.Count: " + std::to_string(TargetUnits->size()) +
             " Conditions: " + std::to_string(Conditions.size()));
    CombatUnitList& targets = *TargetUnits;
    // Walking backwards copes with erasing, and the bound is tested again in case a condition
    // shrank the list. With [A, B, A] and A failing, two passes each drop the first A and leave
    // [B].
    for (size_t i = targets.size(); i-- > 0;) {
        if (i >= targets.size() || Satisfies(targets[i])) continue;
        auto first = std::find(targets.begin(), targets.end(), targets[i]);
        targets.erase(first);
    }
    GAME_LOG("after CheckAndInvoke TargetUnits.Count: " + std::to_string(targets.size()));
    if (targets.empty()) return;
    FireOnActionStarted();
    Invoke();
}

}  // namespace game
