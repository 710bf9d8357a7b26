#pragma once
#include <memory>
#include <vector>

#include "combat/ability/ICombatUnit.h"
#include "combat/skill/RelativeMove.h"
#include "framework/core/TimerHandle.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class Sequence;
class SceneObject;
}

namespace game {

class AbilityBase;
class AbilityDamageAction;
class AnimationActionController;
class CombatController;
class CombatTargetAssigner;
class FxStore;
class SkillVo;
class AvatarUnitBase;

// The skill caster of one combatant, on its actor's scene object. A cast is refused while the
// skill cools down or while another cast of this caster is in its spell phase. An accepted cast
// chooses its targets (the current targets first, then other alive enemies), then runs three timed
// phases: spell (animation and effect), projectile (an effect only) and impact, where every chosen
// target gets the skill's gauge and one skill hit, after which the level's buffs and passives take
// effect once. The cooldown starts with the cast and falls in steps of 0.1 s. Anger is the actor's
// business: it tests and takes the cost before it calls CastSkill. Once warm, a cast reuses the
// phase sequences, projectile moves and target lists of the casts before it.
class SkillManager : public platform::Component {
public:
    SkillManager();
    ~SkillManager() override;

    AnimationActionController* avatar = nullptr;
    // The skill of the cast in progress, or of the last cast.
    std::shared_ptr<SkillVo> skillVo;
    // Where the spell effect plays; the actor's object when none is set.
    platform::SceneObject* spellSlot = nullptr;
    std::shared_ptr<FxStore> skillFxStore;
    AvatarUnitBase* caster = nullptr;
    std::shared_ptr<AbilityBase> skillAbility;
    std::shared_ptr<AbilityDamageAction> skillDamageAction;
    // The effect instances this caster started, for clean-up.
    std::vector<int> fxInstanceIds;
    CombatController* combatCtrl = nullptr;
    // The chosen targets of the current cast, in order.
    std::vector<platform::Weak<AvatarUnitBase>> targetUnits;
    TimerHandle skillCDTimer;
    bool CheckSkillCd = true;
    // Every skill this caster has cast, once each by id; the cooldown tick runs over them.
    std::vector<std::shared_ptr<SkillVo>> skillVos;
    // From the start of a cast until its projectile phase.
    bool SkillCasting = false;

    static constexpr float CdStep = 0.1f;

    void Awake() override;
    void OnDestroy() override;

    // Builds the skill damage ability once; later calls do nothing.
    void InitSkillDamageAbility();
    // Whether a cast would be accepted now; a skill without a level row never is.
    bool CheckCastSkill(const std::shared_ptr<SkillVo>& skillVo0);
    // True when the cast started.
    bool CastSkill(const std::shared_ptr<SkillVo>& skillVo0);
    // Pushes a skill command of this caster onto the battle's shared command stack.
    void CastSkill();
    // Attaches the skill's gauge to the unit, then sizes the hit record against it.
    void CalcSkillDamage(ICombatUnit* unit);
    // One skill hit on the unit through the skill damage ability.
    void ProcessCastSkill(ICombatUnit* unit);
    void ProcessSkillType0();
    void StartupSkillCDTimer();
    void SetSkillFxStore(std::shared_ptr<FxStore> fxStore) { skillFxStore = std::move(fxStore); }
    void CleanupSkillFxs();
    // Ends the fight for this caster: effects stopped, skills dropped, cooldown tick removed; the
    // later phases of a cast still running never come, and the caster may cast again.
    void Cleanup();

private:
    // One cast in flight: its phases, and the skill and targets each phase restores, so that a cast
    // started during another one's projectile phase lands with its own rows on its own targets.
    struct Cast {
        std::shared_ptr<platform::Sequence> phases;
        std::shared_ptr<SkillVo> skill;
        std::vector<platform::Weak<AvatarUnitBase>> targets;
    };

    void ChooseTargets();
    // A cast whose phases have ended and been let go by the tween engine, or a new one.
    Cast& FreeCast();
    void Restore(const Cast& cast);
    RelativeMove& FreeMove();
    void PlaySpell();
    void PlayProjectile();
    void PlayImpact();
    void ApplyBuffs(const SkillVo& skill);
    void ApplyPassives(const SkillVo& skill);
    void TickCooldowns();
    // Plays one projectile and lets it travel by `centre` over the row's projectile time.
    void LaunchProjectile(platform::SceneObject* slot, const platform::Vector3& localPosition,
                          const platform::Vector3& centre, float costTime);
    // Records an instance id of the skill effect store and returns it.
    int Record(int instanceId);
    // The chosen targets still present, in a list kept for reuse (valid until the next call).
    const std::vector<AvatarUnitBase*>& PresentTargets();
    void StopTimedWork();

    std::shared_ptr<CombatTargetAssigner> skillTargetAssigner_;
    // Held by address in the phases' callbacks.
    std::vector<std::unique_ptr<Cast>> casts_;
    std::vector<RelativeMove> moves_;
    std::vector<AvatarUnitBase*> chosen_;
    std::vector<AvatarUnitBase*> present_;
};

}  // namespace game
