/*
 * Builds the combatant records a wave owns, setting four fields and leaving the others at their
 * CombatUnitVo defaults.
 */
#include "battle/records/CombatGroup.h"

#include "combat/attr/CombatUnitVo.h"

namespace game {

void CombatGroup::AddMember(int id, int lv, int seat, bool isPlayer) {
    auto member = std::make_shared<CombatUnitVo>();
    member->Id = id;
    member->Level = lv;
    member->Seat = seat;
    member->IsPlayer = isPlayer;
    members->push_back(std::move(member));
}

}  // namespace game
