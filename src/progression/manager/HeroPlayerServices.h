#pragma once
#include <memory>
#include <vector>

#include "combat/ports/PlayerServices.h"
#include "combat/records/DressEquip.h"

namespace game {

// The combat model's view of the player, answered by the player manager: the worn items'
// passives, the hero's combat record with its equipment sums, and the monster factor.
class HeroPlayerServices : public PlayerServices {
public:
    std::vector<DressEquip> DressEquips() override;
    std::shared_ptr<CombatUnitVo> HeroCombatUnitVo() override;
    float GetMonsterAttrsBonusFactor() override;
};

}  // namespace game
