#pragma once
#include <functional>
#include <memory>
#include <string>

#include "battle/actor/AvatarState.h"
#include "battle/actor/AnimationStore.h"
#include "combat/DamageInfo.h"
#include "combat/gauge/AttachmentData.h"
#include "combat/ports/AnimationActionController.h"
#include "config/enums/GameEnums.h"
#include "framework/core/OwnedTimers.h"
#include "framework/events/EventSubscription.h"
#include "framework/events/Messenger.h"
#include "platform/core/Vector.h"

namespace platform {
class Template;
class WeaponTrail;
}  // namespace platform

namespace game {

class AnimationStore;
class CombatFxStore;
class AvatarBaseVo;
class CombatUnitVo;
class FxItem;
class ICombatUnit;
class Scheduler;
class UIStatus;
class Unit;

// The battle's side of a combatant's actor (the combat model knows it as its
// AnimationActionController): binds the unit to its record, plays the model's clips and keeps the
// actor state, owns the attack scheduler, shows damage and heal numbers, gains and spends anger,
// casts skills, freezes, gets dizzy, shows the shield and the status bar, and runs the death
// sequence with its broadcast once until revival. Every timer and delayed call it starts is its
// own and ends at its clean-up or destruction.
class ActorController : public AnimationActionController {
public:
    ActorController();
    ~ActorController() override;

    CombatFxStore* combatFxStore = nullptr;
    std::function<void()> OnHitCallback;
    std::function<void()> OnAttackEndCallback;
    std::shared_ptr<platform::Template> uiStatusTemplate;
    platform::WeaponTrail* trailEffect = nullptr;
    platform::Vector3 uiStatusOffset{0, 1.8f, 0};
    std::function<void()> _OnCombatActionSchedule;
    int freezeFXInstatnceId = 0;
    int shieldFxId = 0;
    int autoUseSkillTimer = 0;
    int angerIncreaseTimer = 0;
    std::shared_ptr<FxItem> weaponTrailTemplate;
    platform::Weak<platform::SceneObject> weaponTrailInst;
    std::shared_ptr<FxItem> weaponPhysicalTrailTemplate;
    ClipTransitionPtr Attack;
    game::ElementalType ElementalType = game::ElementalType::Physical;
    int switchIdleTimer = 0;
    int currentIdleIndex = 0;
    platform::AnimationEvent hitEvent;
    float hitNormalizedTime = 0.3f;

    static constexpr float AttackFade = 0.25f;
    static constexpr float AngerTickSeconds = 5;
    static constexpr int AngerPerTick = 50;
    static constexpr float FreezeFxScale = 0.8f;

    AnimationStore* GetAnimationStore() const { return _animationStore; }
    game::AvatarState AvatarState() const { return _avatarState; }
    SkillManager* GetSkillManager() const { return skillManager; }
    void SetSkillManager(SkillManager* manager) { skillManager = manager; }
    void SetAvatarState(game::AvatarState state) { _avatarState = state; }
    bool IsAvatarState(game::AvatarState state) const { return _avatarState == state; }
    Scheduler* ActionScheduler() const { return _actionScheduler.get(); }
    UIStatus* GetUIStatus() const;
    std::shared_ptr<CombatUnitVo> Record() const;
    // The combat unit on the model (AvatarUnit as the battle sees it).
    Unit* GetUnit() const { return unit_; }

    // Hooks.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // Settings: "hitNormalizedTime", "uiStatusOffset" {x, y, z}, "uiStatusTemplate" (an inline
    // template description of the bar).
    void Configure(const nlohmann::json& settings) override;
    // The bar's template is the prototype's, parsed once, under a holder of its own.
    void ConfigureLike(const platform::Component& prototype, const nlohmann::json& settings) override;

    // Set-up.
    void Init(std::shared_ptr<CombatUnitVo> vo);
    void OnAttrUpdated(AttrType attrType);

    // Animation.
    ClipStatePtr PlayIdle(float fadeDuration);
    ClipStatePtr PlayAttackClip(std::function<void()> onAttackEnd, std::function<void()> onHit);
    ClipStatePtr PlaySkillClip(int skillActionIndex);
    ClipStatePtr PlayDie();
    ClipStatePtr PlayDizzy();
    void OnAttackEnd();
    void OnHit();
    void OnAttackComplete();
    void SwitchIdle();
    void StartupAutoSwitchIdle(float interval);
    void StopAutoSwitchIdle();
    void PlayAttack(std::function<void()> onEnd, std::function<void()> onHit) override;
    void PlaySkill(int skillAnimationIndex) override;

    // Attack cadence.
    void ConfigActionScheduler(std::function<void()> onCombatActionSchedule);
    bool OnActionSchedulerCondition() const { return _avatarState == AvatarState::Idle; }
    void StartActionScheduler();
    void PauseActionScheduler();
    void ResumeActionScheduler();
    void UpdateScheduleInterval(float interval);
    void StopActionScheduler(bool cleanup);

    // Effects and trails.
    void PlayAttackHitFx(platform::SceneObject* enemyBeAttackedSlot);
    // Monster actors stand on the right side.
    virtual bool IsMonster() const { return false; }
    void ConfigWeaponTrail(game::ElementalType elementalType);
    void ConfigWeaponPhysicalTrail();
    std::shared_ptr<FxItem> GetWeaponTrailTemplate() const;
    void WeaponTrailSpawn();
    void WeaponTrailDespawn();
    void PlayWeaponTrail();
    void StopWeaponTrail();
    void StopAllFx() { StopWeaponTrail(); }
    void UpdateUIStatusPosition();

    // Combat events.
    void OnTookDamageProcess(const DamageInfoPtr& damageInfo, ICombatUnit* other);
    void OnHealthGained(float healAmount);
    void OnHealthUpdated(float health);

    // Anger and skills.
    void StartupAngerIncrease();
    void StopAngerIncrease();
    bool CheckEnoughAnger(const std::shared_ptr<SkillVo>& skillVo) const;
    bool CheckCastSkill(const std::shared_ptr<SkillVo>& skillVo) override;
    bool CastSkill(const std::shared_ptr<SkillVo>& skillVo) override;
    void MinusAnger(int costAnger);
    void StartupAutoUseSkill();
    void StopAutoUseSkill();
    void CleanupSkillFxs();

    // Freeze, dizziness, shield.
    void Freeze() override;
    void Unfreeze() override;
    void StarDizzy() override;
    platform::SceneObject* HitSlot() const override;
    void StopDizzy();
    void ConfigShield(int id, game::ElementalType elementalType, float attachUnit) override;
    void ConfigShield();
    void CleanupShield() override;

    // Bar, revival, clean-up.
    void InitUIStatus();
    void InitCheckHealth();
    void Rebirth();
    void OnStarUpdated(int star);
    void Cleanup();

private:
    void BindUnit();
    void Unbind();
    void DeathSequence();
    void ShowAnger();
    float HealthFill() const;
    void ClearBar();
    static int SkillCost(const std::shared_ptr<SkillVo>& skillVo);

    AnimationStore* _animationStore = nullptr;
    Unit* unit_ = nullptr;
    platform::Weak<UIStatus> _uiStatus;
    std::unique_ptr<Scheduler> _actionScheduler;
    game::AvatarState _avatarState = AvatarState::Idle;
    OwnedTimers timers_;
    bool bound_ = false;
    // The unit's and its record's events, and the gauge relays to the status bar; each handler
    // comes off with its subscription, or stays with an event that went first.
    EventSubscription<const DamageInfoPtr&, ICombatUnit*> tookDamage_;
    EventSubscription<float> healthGained_, healthUpdated_;
    EventSubscription<AttrType> attrUpdated_;
    EventSubscription<const AttachmentDataPtr&> addAttach_, removeAttach_;
};

}  // namespace game
