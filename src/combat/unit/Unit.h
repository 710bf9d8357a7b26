#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatEvent.h"
#include "combat/DamageInfo.h"
#include "combat/ability/AvatarUnitBase.h"
#include "combat/unit/AOEAffect.h"
#include "combat/unit/DamageMergeCache.h"
#include "combat/unit/MergedHitTimers.h"
#include "combat/unit/ReactionDamageThrottle.h"
#include "framework/core/RecyclingAllocator.h"
#include "platform/scene/Component.h"

namespace game {

class AbilityBase;
class AbilityDamageAction;
class AnimationActionController;
class BuffDamageStateDecorator;
class CombatUnitFlagBase;
class CombatUnitStateDecoratorBase;
class CombatUnitVo;

// The live combatant: binds one combatant record to the rules. It owns the abilities through which
// its normal attacks and its reaction damage travel (sized by DamageSizing), runs its outgoing and
// incoming passes, shield, health, healing and life steal, throttles the reaction damage it takes
// (ReactionDamageThrottle) and merges the numbers of rapid elemental hits for 0.1 s
// (DamageMergeCache). Sits beside its Health, actor, attach gate and enchantment.
class Unit : public AvatarUnitBase,
             public TakeDamageDecoratorSide,
             public DealDamageDecoratorSide,
             public ReactionDamageThrottle,
             public DamageMergeCache {
public:
    Unit();
    ~Unit() override;

    std::shared_ptr<BuffDamageStateDecorator> _starBuffDamageDecorator;
    bool IsStarBuffTriggered = false;
    std::shared_ptr<AbilityBase> attackDamageAbility;
    std::shared_ptr<AbilityDamageAction> attackDamageAction;
    std::shared_ptr<AbilityBase> _dotAbility;
    std::shared_ptr<AbilityBase> otherDamageAbility;
    std::shared_ptr<AbilityDamageAction> otherDamageAction;
    std::shared_ptr<BuffDamageStateDecorator> buffDamageStateDecorator;
    bool IsBuffDamageTriggered = false;
    // Effect id to playing instance of the reaction effects on this unit; its nodes are recycled.
    std::map<int, int, std::less<int>, RecyclingAllocator<std::pair<const int, int>>> fxWorkingDict;
    std::vector<std::shared_ptr<AOEAffect>> AOEAffects;
    bool IsCombatDelayCompleted = false;
    bool IsCombatDelayWorking = false;

    // How long a merged entry gathers hits before its number shows.
    static constexpr float MergeDelay = 0.1f;

    // Set-up.
    void Awake() override;
    void OnDestroy() override;
    void InitCombatUnit(std::shared_ptr<game::CombatUnitVo> record);
    void InitDealDamageAbility();
    void InitOtherDamageAbility();
    virtual void InitInteractables() {}
    virtual void CastPassiveAbilities() {}
    virtual void CastDamageAbility() {}

    // Attacks and reactions.
    void CastAttack(ICombatUnit* target);
    bool ProcessAttackDamage(ICombatUnit* caster, ICombatUnit* target, const DamageInfoPtr& record);
    void SetReactionBaseMultipler(float multiplier, ElementalType elementalType) override;
    void ResetReactionBaseMultipler();
    void CastDamage(ReactionType reactionType, DamageColor damageColor, ElementalType elementalType,
                    float multiplier, TargettedActionTargetType targetType) override;

    // Contracts.
    platform::Component* Host() override { return this; }
    CombatEvent<float>& OnSpentStamina() override { return onSpentStamina_; }
    std::vector<StateDecoratorPtr>& StateDecorators() override { return stateDecorators_; }
    const std::vector<CombatUnitFlagBase*>& Flags() const override { return flags_; }
    ICombatUnit& AddStateDecorator(const StateDecoratorPtr& decorator) override;
    ICombatUnit& RemoveStateDecorator(const StateDecoratorPtr& decorator) override;
    DamageEvent& OnDealtDamage() override { return onDealtDamage_; }
    CombatEvent<ICombatUnit*>& OnKilledEnemy() override { return onKilledEnemy_; }
    DamageInfoPtr DealDamage(const DamageInfoPtr& record, ICombatUnit* target) override;
    void DealtDamage(const DamageInfoPtr& record, ICombatUnit* target) override;
    DamageEvent& OnTookDamage() override { return onTookDamage_; }
    CombatEvent<float>& OnHealthGained() override { return onHealthGained_; }
    DamageInfoPtr TakeDamage(const DamageInfoPtr& record, ICombatUnit* source) override;
    void Heal(float amount) override;
    DamageInfoPtr DecorateTaken(const DamageInfoPtr& record) override;
    DamageInfoPtr DecorateDealt(const DamageInfoPtr& record) override;

    // Raises OnTookDamage; a hit that took the health from above 0 to 0 or below (`defeated`)
    // lets the source unit's defeat passives count one kill.
    void FireOnTookDamage(const DamageInfoPtr& record, ICombatUnit* source, bool defeated);
    void FireOnDealtDamage(const DamageInfoPtr& record, ICombatUnit* target);
    // The firing of a merged hit: raises OnTookDamage for its entry, credited to its source while
    // that lives, then zeroes the entry. Nothing fires once the unit is gone.
    static void FireMergedHit(const MergedHitTimers::Hit& hit);

    // Star buff, dizziness and the start-of-fight delay.
    void AddStarBuff(int costStar);
    bool IsStarBuffReady() const override;
    void RemoveStarBuff();
    void StarDizzy() { IsDizzying = true; }
    void StopDizzy() { IsDizzying = false; }
    void CompleteCombatDelay();
    void ResetCombatDelay();

    // The one-hit buff-damage decorator.
    void AddBuffDamageDecorator(float multipleValue);
    void RemoveBuffDamageDecorator();

    // Reaction effects and area effects. `targets` is copied; nullptr means none.
    void PlayReactionFx(ReactionType reactionType) override;
    void CleanupReactionFx(ReactionType reactionType) override;
    void CleanupReactionFxs();
    void AddAOEAffect(ReactionType reactionType, game::AnimationActionController* caster,
                      game::AnimationActionController* directTarget,
                      const std::vector<game::AnimationActionController*>* targets) override;
    void RemoveAOEAffect(ReactionType reactionType) override;
    void ProcessReactionAmplify(ReactionType reactionType) override;

    // Life cycle. Cleanup removes the blossom window timer; one-shot timers already started (the
    // blocks, pending merge firings) still fire once, on the cleared state.
    void Cleanup();
    void Rebirth();

    // The damage-over-time chain (3 s, a hit every 0.5 s on the assigned targets).
    void InitDOTAbility();
    void CastDOTAbility();

private:
    using DamageHook = std::function<bool(ICombatUnit*, ICombatUnit*, const DamageInfoPtr&)>;

    template <typename Side>
    DamageInfoPtr DecorateSide(const DamageInfoPtr& record, Side* (CombatUnitStateDecoratorBase::*side)());
    void SetHealth(float value);
    void StopReactionFx(int instanceId);
    std::string Name() const;
    // A selector of kind Target over this unit's assigner.
    std::unique_ptr<IAbilityTargetSelector> AssignedTargets();
    // Fires the merged `entry` after MergeDelay (MergedHitTimers), so that the entry shows what it
    // gathered MergeDelay after each of its hits.
    void FireMergedLater(const DamageInfoPtr& entry, ICombatUnit* source, bool defeated);

    // What the reaction damage hook sizes by: set by CastDamage, read by its hits.
    struct ReactionHit {
        ReactionType reaction = ReactionType::None;
        ElementalType element = ElementalType::Physical;
        float multiplier = 1;
    };

    ReactionHit reactionHit_;
    std::vector<StateDecoratorPtr> stateDecorators_;
    std::vector<CombatUnitFlagBase*> flags_;
    CombatEvent<float> onSpentStamina_;
    DamageEvent onTookDamage_;
    CombatEvent<float> onHealthGained_;
    CombatEvent<ICombatUnit*> onKilledEnemy_;
    DamageEvent onDealtDamage_;
};

}  // namespace game
