#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatEvent.h"
#include "combat/attr/AvatarBaseVo.h"
#include "config/enums/GameEnums.h"

namespace game {

class SkillVo;
class ShieldVo;

// The battle-time record of one combatant: identity, skills, shield, element, current health,
// anger and stars, and three attribute blocks. Every statistic is a sum over the blocks, computed
// on each read; maximum anger and anger gain leave the equipment block out.
class CombatUnitVo {
public:
    CombatUnitVo();

    int Id = 0;
    int Level = 0;
    int Seat = 0;
    std::string Uri;
    bool IsPlayer = false;
    // The blocks are shared so that a timed change can be taken back on the block it changed.
    std::shared_ptr<game::AvatarBaseVo> AvatarBaseVo;
    std::shared_ptr<game::AvatarBaseVo> EquipAttrVo;
    std::shared_ptr<game::AvatarBaseVo> ExtraAttrVo;
    std::vector<std::shared_ptr<SkillVo>> SkillVos;
    std::shared_ptr<game::ShieldVo> ShieldVo;
    game::ElementalType ElementalType = game::ElementalType::Physical;
    float SkillUseInterval = 0;
    int Health = 0;
    int AttackWeaponBase = 0;
    int CurrentAnger = 50;
    bool IsMonster = false;
    CombatEvent<int> OnStarUpdated;

    int CurrentStar() const { return currentStar_; }
    void SetCurrentStar(int value);
    void FireOnStarUpdated();

    int MaxHealthBase() const;
    int MaxHealthExtra() const;
    int MaxHealth() const;
    int AttackBase() const;
    int AttackExtra() const;
    int Attack() const;
    int DefenseBase() const;
    int DefenseExtra() const;
    int Defense() const;

#define GAME_UNIT_FLOAT_SUM_(name) float name() const;
    GAME_AVATAR_ANNOUNCED_FLOATS(GAME_UNIT_FLOAT_SUM_)
#undef GAME_UNIT_FLOAT_SUM_
    float AttackInterval() const;
    float GrowFactor() const;
    float ElementalMastery() const;
    float ReactionFactor() const;
    float ShieldFactor() const;
    int PostwarHealing() const;

    // Sums of the blocks' bonus / resistance lists at the element's index (elements 0 to 6).
    float GetBonus(game::ElementalType element) const;
    float GetResistance(game::ElementalType element) const;

    int MaxStar() const;
    int MaxAnger() const;
    int AngerDelta() const;
    float Shield() const;
    bool IsDead() const {
        return Health <= 0;
    }
    bool IsFullStar() const {
        return CurrentStar() == MaxStar();
    }
    float HealthNormalized() const;
    int InstanceId() const {
        return Id * 10000 + Seat * 1000;
    }

    void Angry();
    void Angry(int anger);
    bool CheckEnoughAnger(int anger) const {
        return CurrentAnger >= anger;
    }
    bool CheckShieldEnabled() const;
    void Rebirth();

private:
    template <typename Get>
    auto Sum(Get get) const {
        return get(*AvatarBaseVo) + get(*EquipAttrVo) + get(*ExtraAttrVo);
    }
    void CapAnger();

    int currentStar_ = 0;
};

}  // namespace game
