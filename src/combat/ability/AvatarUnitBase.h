#pragma once
#include <memory>
#include <vector>

#include "combat/ability/ICombatUnit.h"
#include "config/enums/GameEnums.h"
#include "platform/scene/Component.h"

namespace game {

class AnimationActionController;
class AttachMonitor;
class CombatTargetAssigner;
class CombatUnitVo;
class Enchanting;
class Health;
class PassiveSkillManager;

// The live combatant as buffs, gauges, passives, seeds, skills and selectors reach it: its record,
// the components and managers linked to it, and the reaction operations they call. `Unit`
// implements it; nothing below the unit needs the unit's own header.
class AvatarUnitBase : public platform::Component,
                       public ICombatUnit,
                       public IDamageDealerCombatUnit,
                       public IHealthOwnerCombatUnit {
public:
    // The health component of the same object, linked by the combatant's builder.
    game::Health* Health = nullptr;
    std::shared_ptr<game::CombatTargetAssigner> CombatTargetAssigner;
    game::AnimationActionController* AnimationActionController = nullptr;
    bool IsDizzying = false;
    bool IsFreezing = false;
    AttachMonitor* attachMonitor = nullptr;
    Enchanting* enchanting = nullptr;
    std::shared_ptr<game::PassiveSkillManager> PassiveSkillManager;
    // The stars the armed star buff cost; two combatants with armed buffs clash on a hit.
    int CostStar = 0;

    const std::shared_ptr<game::CombatUnitVo>& CombatUnitVo() const { return combatUnitVo_; }

    IDamageDealerCombatUnit* AsDamageDealer() final { return this; }
    IHealthOwnerCombatUnit* AsHealthOwner() final { return this; }
    AvatarUnitBase* AsAvatarUnit() final { return this; }

    // Reaction damage of this combatant on the targets of that kind.
    virtual void CastDamage(ReactionType reactionType, DamageColor damageColor, ElementalType elementalType,
                            float multiplier, TargettedActionTargetType targetType) = 0;
    virtual void SetReactionBaseMultipler(float multiplier, ElementalType elementalType) = 0;
    // Records a running area reaction on this combatant. `targets` is copied; nullptr means none.
    virtual void AddAOEAffect(ReactionType reactionType, game::AnimationActionController* caster,
                              game::AnimationActionController* directTarget,
                              const std::vector<game::AnimationActionController*>* targets) = 0;
    virtual void RemoveAOEAffect(ReactionType reactionType) = 0;
    // Whether the star buff is armed and not yet fired.
    virtual bool IsStarBuffReady() const = 0;
    // Lets this combatant's reaction passives answer a reaction it set off.
    virtual void ProcessReactionAmplify(ReactionType reactionType) = 0;
    // The reaction's effect on this combatant, played once until cleaned up.
    virtual void PlayReactionFx(ReactionType reactionType) = 0;
    virtual void CleanupReactionFx(ReactionType reactionType) = 0;

protected:
    std::shared_ptr<game::CombatUnitVo> combatUnitVo_;
};

}  // namespace game
