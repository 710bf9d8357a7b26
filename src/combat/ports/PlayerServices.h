#pragma once
#include <memory>
#include <vector>

namespace game {

class CombatUnitVo;
struct DressEquip;

// What the combat model reads of player progression, through Port<PlayerServices>. Progression
// provides it at start-up.
class PlayerServices {
public:
    virtual ~PlayerServices() = default;

    // The items of the player role's worn equipment, in list order; read at every fight start.
    virtual std::vector<DressEquip> DressEquips() = 0;
    // The hero's combat record, built at the role's level with the worn equipment added.
    virtual std::shared_ptr<CombatUnitVo> HeroCombatUnitVo() = 0;
    // The factor on monsters' attack, defense and maximum health: the hard factor in the abyss
    // or a stage fought in hard mode, else 1.
    virtual float GetMonsterAttrsBonusFactor() = 0;
};

}  // namespace game
