#pragma once
#include <memory>
#include <vector>

namespace game {

class CombatUnitVo;

// One item the hero wears, as the combat model reads it: its passive skill and that passive's
// level; an id or level of 0 or less means the item carries none.
struct DressEquip {
    int PassiveSkillId = 0;
    int PassiveSkillLv = 0;
};

// What the combat model reads of player progression. Progression installs its implementation at
// start-up; Instance fails before that.
class PlayerServices {
public:
    virtual ~PlayerServices() = default;

    static void Install(std::shared_ptr<PlayerServices> services);
    static bool HasInstance();
    static PlayerServices& Instance();

    // The items of the player role's worn equipment, in list order; read at every fight start.
    virtual std::vector<DressEquip> DressEquips() = 0;
    // The hero's combat record, built at the role's level with the worn equipment added.
    virtual std::shared_ptr<CombatUnitVo> HeroCombatUnitVo() = 0;
    // The factor on monsters' attack, defense and maximum health: the hard factor in the abyss
    // or a stage fought in hard mode, else 1.
    virtual float GetMonsterAttrsBonusFactor() = 0;

private:
    static std::shared_ptr<PlayerServices>& Installed();
};

}  // namespace game
