#pragma once
#include <memory>
#include <vector>

namespace game {

class CombatUnitVo;

using CombatUnitVoList = std::vector<std::shared_ptr<CombatUnitVo>>;

// One side or one monster wave of a battle: an ordered list of combatant records. The hero group
// shares the player manager's own member list; a monster wave owns fresh records.
class CombatGroup {
public:
    CombatGroup() : members(std::make_shared<CombatUnitVoList>()) {}
    explicit CombatGroup(std::shared_ptr<CombatUnitVoList> shared) : members(std::move(shared)) {}

    // A new record with only these four fields set, appended.
    void AddMember(int id, int lv, int seat, bool isPlayer);
    const CombatUnitVoList& Members() const { return *members; }

    std::shared_ptr<CombatUnitVoList> members;
};

}  // namespace game
