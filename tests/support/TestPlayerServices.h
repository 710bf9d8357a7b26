#pragma once
#include <memory>
#include <vector>

#include "combat/ports/PlayerServices.h"
#include "combat/records/DressEquip.h"

namespace game::test {

// Player progression as the combat model's tests need it: the worn items, the hero's record and
// the monster factor are plain fields the test sets.
class TestPlayerServices : public PlayerServices {
public:
    std::vector<DressEquip> dressEquips;
    std::shared_ptr<CombatUnitVo> heroRecord;
    float monsterAttrsBonusFactor = 1;

    // Builds the services and installs them; Uninstall takes them out again.
    static std::shared_ptr<TestPlayerServices> Install();
    static void Uninstall();

    std::vector<DressEquip> DressEquips() override { return dressEquips; }
    std::shared_ptr<CombatUnitVo> HeroCombatUnitVo() override { return heroRecord; }
    float GetMonsterAttrsBonusFactor() override { return monsterAttrsBonusFactor; }
};

}  // namespace game::test
