/*
 * Answers whom an action hits, either from the caster, the action's parent or event, an assigner,
 * a collider or the battle's alive units. What differs for callers is who holds the returned list:
 * some selectors build a new one per call, one passes on the parent action's own list, and one
 * refills a list it keeps.
 */
#include "combat/ability/TargetSelectors.h"

#include <algorithm>
#include <stdexcept>

#include "combat/ability/AbilityActionBase.h"
#include "combat/ability/AbilityEvents.h"
#include "combat/ability/AvatarUnitBase.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/ability/Interactable.h"
#include "combat/ability/UnitCast.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/ports/CombatController.h"
#include "framework/core/Port.h"

namespace game {

bool TargetTypesSelector::Has(TargettedActionTargetType type) const {
    return std::find(targetTypes_.begin(), targetTypes_.end(), type) != targetTypes_.end();
}

CombatUnitListPtr CasterTargetSelector::GetTargets() {
    return std::make_shared<CombatUnitList>(CombatUnitList{_caster});
}

CombatUnitListPtr SelectOtherTargetSelector::GetTargets() {
    if (!_parentAciton || !_parentAciton->ParentAction)
        throw std::logic_error("SelectOtherTargetSelector: the owning action has no parent action");
    // This is the parent's list object and no copy, so trimming it here also trims it for the
    // parent.
    return _parentAciton->ParentAction->TargetUnits;
}

CombatUnitListPtr ActionEventTargetSelector::GetTargets() {
    auto list = std::make_shared<CombatUnitList>();
    if (_parentAciton)
        if (auto* triggered = dynamic_cast<ICombatUnitTriggeredEvent*>(_parentAciton->ParentEvent))
            list->push_back(triggered->Other());
    return list;
}

void AssignTargetSelector::AppendSide(bool casterSide) {
    bool monster = CastTo<AvatarUnitBase>(_caster).CombatUnitVo()->IsMonster;
    // Monsters stand on the right. A hero's own side gives true != false, so left; a monster's own
    // side gives true != true, so right, and its enemies are left.
    bool left = casterSide != monster;
    CombatController& controller = Port<CombatController>::Get();
    const std::vector<AvatarUnitBase*>& units =
        left ? controller.GetLeftAliveAvatarUnits() : controller.GetRightAliveAvatarUnits();
    for (size_t i = 0; i < units.size(); ++i) targetList->push_back(units[i]);
}

CombatUnitListPtr AssignTargetSelector::GetTargets() {
    // Clearing empties the list handed out by the previous call too, so a caller that needs the
    // old targets must copy them first.
    targetList->clear();
    if (Has(TargettedActionTargetType::Caster)) targetList->push_back(_caster);
    if (Has(TargettedActionTargetType::Target))
        targetList->insert(targetList->end(), _targetAssigner->Targets.begin(),
                           _targetAssigner->Targets.end());
    if (Has(TargettedActionTargetType::OurAll)) AppendSide(true);
    if (Has(TargettedActionTargetType::EnemyAll)) AppendSide(false);
    return targetList;
}

CombatUnitListPtr ColliderBasedTargetSelector::GetTargets() {
    auto list = std::make_shared<CombatUnitList>();
    if (Has(TargettedActionTargetType::Caster)) list->push_back(_caster);
    // Copying the occupants keeps later enter and exit contacts from changing a list that a caller
    // is still walking.
    if (Has(TargettedActionTargetType::Target))
        list->insert(list->end(), _targetCollider->Targets->begin(), _targetCollider->Targets->end());
    return list;
}

}  // namespace game
