#pragma once
#include <functional>
#include <memory>

#include "config/enums/GameEnums.h"
#include "platform/scene/Component.h"

namespace game {

class AvatarUnitBase;
class SkillManager;
class SkillVo;

// The battle's actor on every combatant's scene object, beside its Unit. The combat model reads
// the two links and calls the operations below; the battle implements them.
class AnimationActionController : public platform::Component {
public:
    // The combatant's unit and skill caster; set by the battle when it sets the actor up.
    AvatarUnitBase* AvatarUnit = nullptr;
    SkillManager* skillManager = nullptr;

    // Nothing when already frozen; else marks the unit frozen, pauses attacks and animation and
    // plays the freeze effect.
    virtual void Freeze() = 0;
    // Nothing when not frozen; else the reverse of Freeze.
    virtual void Unfreeze() = 0;
    virtual void PlayAttack(std::function<void()> onEnd, std::function<void()> onHit) = 0;
    virtual void PlaySkill(int skillAnimationIndex) = 0;
    // Sets the unit's shield to that id, element and units with the record's shield points and
    // offers the shield's own gauge to the combatant's gate.
    virtual void ConfigShield(int shieldId, ElementalType elementalType, float attachUnit) = 0;
    virtual void CleanupShield() = 0;
    // The loser of a star clash: dizzy for the star's duration.
    virtual void StarDizzy() = 0;
    // Where a hit on this combatant shows its effect, or nullptr.
    virtual platform::SceneObject* HitSlot() const = 0;
    virtual bool CheckCastSkill(const std::shared_ptr<SkillVo>& skill) = 0;
    virtual bool CastSkill(const std::shared_ptr<SkillVo>& skill) = 0;
};

}  // namespace game
