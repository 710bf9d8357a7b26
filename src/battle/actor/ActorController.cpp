/*
 * Runs one combatant's model in battle: animations, attack cadence, floating numbers, status bar,
 * anger, skills, freeze, dizziness and shield. Init hands the record to the unit and then builds
 * the bar, shield and skills from it, so it must come before work that needs a record. Damage and
 * health events travel from the unit through the handlers here to the tips and the bar, and a dead
 * unit goes on to DeathSequence. The avatar state and the owned timers link these paths, and
 * Cleanup gives the pooled bar and weapon trail back.
 */
#include "battle/actor/ActorController.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/pool/ObjectPool.h"
#include "battle/Scheduler.h"
#include "battle/actor/AnimationStore.h"
#include "battle/fx/CombatFxStore.h"
#include "battle/fx/FxConfig.h"
#include "battle/fx/SceneFxStore.h"
#include "battle/ports/AudioPort.h"
#include "battle/ui/CanvasProjection.h"
#include "combat/ports/CombatFloatTips.h"
#include "battle/ui/UIStatus.h"
#include "combat/Health.h"
#include "combat/Rounding.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/element/AttachMonitor.h"
#include "combat/element/Attachment.h"
#include "combat/element/Enchanting.h"
#include "combat/records/ShieldVo.h"
#include "combat/records/SkillVo.h"
#include "combat/FxManager.h"
#include "combat/skill/SkillManager.h"
#include "combat/unit/Unit.h"
#include "config/CombatConsts.h"
#include "config/Consts.h"
#include "config/FxConsts.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/AnimationState.h"
#include "config/tables/TableTypes.h"
#include "framework/core/Port.h"
#include "framework/events/Messenger.h"
#include "framework/utils/ShaderUtils.h"
#include "platform/assets/Template.h"
#include "platform/fx/WeaponTrail.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ValueText.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

constexpr Color Green{0, 1, 0, 1};
constexpr Color White{1, 1, 1, 1};

// The colour of a hit's numbers by its element; white (logged) for an element outside the table.
Color ElementColor(game::ElementalType element) {
    const auto index = static_cast<size_t>(element);
    if (index < Consts::ElementalColors.size()) return Consts::ElementalColors[index];
    GAME_LOG_ERROR("ElementalColors has no entry " + std::to_string(index));
    return White;
}

// The battle's shield or weapon-trail store of the run, or nullptr before a battle scene is built.
SceneFxStore* Store(SceneFxStore* FxConfig::*store) {
    // The member pointer lets one helper serve both the shield and the weapon trail store.
    FxConfig* config = FxConfig::Current().Get();
    return config ? config->*store : nullptr;
}

platform::Vector3 Plus(platform::Vector3 a, platform::Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// Shows nothing while no floating tips are installed.
void ShowTip(const platform::Vector3& position, int amount, const Color& color, float scale) {
    if (CombatFloatTips* tips = Port<CombatFloatTips>::Installed())
        tips->SpawnAndShow(position, std::to_string(amount), color, scale);
}

}  // namespace

ActorController::ActorController() = default;
ActorController::~ActorController() = default;

// The record belongs to the unit, so there is none until BindUnit has found the unit and Init has
// given it one.
std::shared_ptr<CombatUnitVo> ActorController::Record() const {
    return unit_ ? unit_->CombatUnitVo() : nullptr;
}

UIStatus* ActorController::GetUIStatus() const { return _uiStatus.Get(); }

// Passes itself as the prototype, which makes ConfigureLike read the bar's template from the
// settings.
void ActorController::Configure(const nlohmann::json& settings) { ConfigureLike(*this, settings); }

// Applies the settings, sharing the bar template of an already configured prototype instead of
// reading it again. Without a uiStatusTemplate entry the template stays as it was.
void ActorController::ConfigureLike(const platform::Component& prototype, const nlohmann::json& settings) {
    hitNormalizedTime = settings.value("hitNormalizedTime", 0.3f);
    // A missing coordinate takes its default: an offset holding only x 1 becomes (1, 1.8, 0).
    if (auto offset = settings.find("uiStatusOffset"); offset != settings.end())
        uiStatusOffset = {offset->value("x", 0.0f), offset->value("y", 1.8f), offset->value("z", 0.0f)};
    auto bar = settings.find("uiStatusTemplate");
    if (bar == settings.end()) return;
    const auto* parsed = dynamic_cast<const ActorController*>(&prototype);
    if (parsed && parsed != this && parsed->uiStatusTemplate)
        uiStatusTemplate = parsed->uiStatusTemplate->Alias("UIStatus");
    else
        uiStatusTemplate = platform::Template::Read(*bar, "uiStatusTemplate", "UIStatus");
}

// The store comes before the actor on the model; the hit event joins the selected attack
// transition once and fires on every later play of it.
void ActorController::Awake() {
    _animationStore = gameObject()->GetComponent<AnimationStore>();
    combatFxStore = gameObject()->GetComponent<CombatFxStore>();
    if (!_animationStore) return;
    if (ClipTransitionPtr attack = _animationStore->Attack()) {
        // The time is a fraction of the clip, so the default 0.3 lands the hit 30 percent of the
        // way in, whatever the clip's length.
        hitEvent = {hitNormalizedTime, [this] { OnHit(); }};
        attack->Events.Add(hitEvent);
        attack->Events.OnEnd = [this] { OnAttackEnd(); };
    }
}

// The unit sits after the actor on the model (its own set-up looks the actor up), and the trail
// below it, so the actor binds to both on its first frame or at Init, whichever comes first.
void ActorController::BindUnit() {
    // Start and Init both call this; the flag keeps the second call from subscribing twice.
    if (bound_) return;
    // The search includes inactive children, and the trail is hidden once found so that it does
    // not show before an attack.
    if (!trailEffect && (trailEffect = gameObject()->GetComponentInChildren<platform::WeaponTrail>(true))) {
        trailEffect->Init();
        trailEffect->gameObject()->SetActive(false);
        ShaderUtils::FixShader(trailEffect->material.get());
    }
    if (!unit_) unit_ = gameObject()->GetComponent<Unit>();
    // Leaves bound_ false, so a later call looks for the unit again.
    if (!unit_) return;
    AvatarUnit = unit_;
    bound_ = true;
    // The unit keeps a health component it already has; only a missing one is filled in from the
    // model.
    if (!unit_->Health) unit_->Health = gameObject()->GetComponent<game::Health>();
    unit_->AnimationActionController = this;
    const std::weak_ptr<const void> unitLife = unit_->weak_from_this();
    tookDamage_ = Subscribe(
        unit_->OnTookDamage(),
        [this](const DamageInfoPtr& info, ICombatUnit* other) { OnTookDamageProcess(info, other); }, unitLife);
    healthGained_ = Subscribe(unit_->OnHealthGained(), [this](float amount) { OnHealthGained(amount); }, unitLife);
    if (unit_->Health)
        healthUpdated_ = Subscribe(unit_->Health->OnHealthUpdated, [this](float value) { OnHealthUpdated(value); },
                                   unit_->Health->weak_from_this());
}

// Does nothing for a destroyed unit. unit_ itself stays set, so a later BindUnit subscribes to the
// same unit again.
void ActorController::Unbind() {
    if (!bound_ || !unit_ || unit_->IsDestroyed()) return;
    tookDamage_.Reset();
    healthGained_.Reset();
    healthUpdated_.Reset();
    bound_ = false;
}

// A fade of 0 shows idle at once instead of blending from the pose the model was left in.
void ActorController::OnEnable() {
    _avatarState = AvatarState::Idle;
    if (_animationStore) _animationStore->Play(_animationStore->Idle(), 0, platform::FadeMode::FixedSpeed);
}

// Binds here for an actor whose Init has not run yet, then repeats the idle reset.
void ActorController::Start() {
    BindUnit();
    OnEnable();
}

// Timers go first, because their callbacks use this actor and its unit.
void ActorController::OnDestroy() {
    timers_.RemoveAll();
    _actionScheduler.reset();
    Unbind();
}

// Can be called again for a new record: the binding, the bar and the skill manager are reused
// where they exist.
void ActorController::Init(std::shared_ptr<CombatUnitVo> vo) {
    BindUnit();
    if (!unit_ || !vo) {
        GAME_LOG_ERROR("Init: " + gameObject()->Name() + " has no unit or no record");
        return;
    }
    // Leaving the Death state is what allows DeathSequence to run again for the new record.
    _avatarState = AvatarState::Idle;
    if (_animationStore) _animationStore->Play(_animationStore->Idle(), 0, platform::FadeMode::FixedSpeed);
    // Must come before the steps below, since they read the record back through the unit.
    unit_->InitCombatUnit(vo);
    GAME_LOG("name: " + gameObject()->Name() + " health: " + std::to_string(vo->Health) +
             " flag: " + platform::ToText(vo->Health <= 0) +
             " _uiStatus: " + std::to_string(_uiStatus ? _uiStatus->gameObject()->InstanceId() : 0));
    attrUpdated_ =
        Subscribe(vo->AvatarBaseVo->OnAttrUpdated, [this](AttrType type) { OnAttrUpdated(type); }, vo->AvatarBaseVo);
    // The bar comes first because the shield and the health check both write to it; the health
    // check comes last so that a unit starting at 0 health ends with its bar disabled and the die
    // clip playing.
    InitUIStatus();
    ConfigShield();
    InitCheckHealth();
    // Only a player's record gets weapon trail templates; for other units the trail stays empty.
    if (vo->IsPlayer) {
        ConfigWeaponPhysicalTrail();
        ConfigWeaponTrail(vo->ElementalType);
    }
    unit_->InitDealDamageAbility();
    unit_->InitOtherDamageAbility();
    SkillManager* manager = gameObject()->GetOrAddComponent<SkillManager>();
    manager->SetSkillFxStore(FxManager::Instance().FxConfig.skillFxStore);
    manager->InitSkillDamageAbility();
    // Until this is set, CheckCastSkill refuses every skill.
    skillManager = manager;
}

void ActorController::OnAttrUpdated(AttrType attrType) {
    platform::Log("OnAttrUpdated: attrType");
    if (attrType != AttrType::AttackFrequency || !_actionScheduler) return;
    // The frequency is in attacks per second: 2.5 gives an interval of 0.4 seconds. Time already
    // waited still counts towards the new interval.
    _actionScheduler->UpdateScheduleInterval(1.0f / Record()->AttackFrequency());
}

// ---------------------------------------------------------------------------------------------
// Animation

ClipStatePtr ActorController::PlayIdle(float fadeDuration) {
    _avatarState = AvatarState::Idle;
    return _animationStore ? _animationStore->Play(_animationStore->Idle(), fadeDuration, platform::FadeMode::FixedSpeed)
                           : nullptr;
}

// The callbacks are replaced before the clip starts, since the event on the shared attack
// transition calls whichever one is stored when it fires. FromStart makes a quick second attack
// play from its beginning.
ClipStatePtr ActorController::PlayAttackClip(std::function<void()> onAttackEnd, std::function<void()> onHit) {
    OnAttackEndCallback = std::move(onAttackEnd);
    OnHitCallback = std::move(onHit);
    _avatarState = AvatarState::Attack;
    return _animationStore ? _animationStore->Play(_animationStore->Attack(), AttackFade, platform::FadeMode::FromStart)
                           : nullptr;
}

void ActorController::PlayAttack(std::function<void()> onEnd, std::function<void()> onHit) {
    PlayAttackClip(std::move(onEnd), std::move(onHit));
}

ClipStatePtr ActorController::PlaySkillClip(int skillActionIndex) {
    _avatarState = AvatarState::Skill;
    ClipStatePtr state = _animationStore ? _animationStore->PlaySkill(skillActionIndex) : nullptr;
    if (state)
        state->Events.OnEnd = [this] {
            // The unit may have died during the skill; going idle then would replace the die clip
            // and leave the Death state.
            if (auto record = Record(); record && record->Health > 0) PlayIdle(AttackFade);
        };
    return state;
}

void ActorController::PlaySkill(int skillAnimationIndex) { PlaySkillClip(skillAnimationIndex); }

// Only sets the state and plays the clip; the clean-up and the broadcast belong to DeathSequence.
ClipStatePtr ActorController::PlayDie() {
    _avatarState = AvatarState::Death;
    return _animationStore ? _animationStore->Play(_animationStore->Die()) : nullptr;
}

ClipStatePtr ActorController::PlayDizzy() {
    _avatarState = AvatarState::Dizzy;
    return _animationStore ? _animationStore->Play(_animationStore->Dizzy()) : nullptr;
}

// Only returns the model to idle; the caller's end callback is run by OnAttackComplete.
void ActorController::OnAttackEnd() { PlayIdle(AttackFade); }

void ActorController::OnHit() {
    // Calls a copy, so the callback may start another attack, which replaces OnHitCallback, while
    // it is still running.
    if (auto onHit = OnHitCallback) onHit();
}

void ActorController::OnAttackComplete() {
    if (auto onEnd = OnAttackEndCallback) onEnd();
}

void ActorController::SwitchIdle() {
    if (!_animationStore || _animationStore->IdleClipList.empty()) return;
    const int count = static_cast<int>(_animationStore->IdleClipList.size());
    // Wraps the index around the list: with 3 clips, index 3 becomes 0. The avatar state is not
    // changed.
    currentIdleIndex %= count;
    _animationStore->Play(_animationStore->IdleClipList[static_cast<size_t>(currentIdleIndex)], AttackFade,
                          platform::FadeMode::FixedSpeed);
}

void ActorController::StartupAutoSwitchIdle(float interval) {
    GAME_LOG("StartupAutoSwitchIdle currentIdleIndex: " + std::to_string(currentIdleIndex) +
             " switchIdleTimer: " + std::to_string(switchIdleTimer));
    // One timer at a time; a second call keeps the running one and its interval.
    if (switchIdleTimer > 0) return;
    // Shows the current clip at once, so the first change comes a full interval later.
    SwitchIdle();
    switchIdleTimer = timers_.Repeat(interval, [this] {
        ++currentIdleIndex;
        SwitchIdle();
    });
}

// Remove also sets the id to 0, which lets StartupAutoSwitchIdle begin again.
void ActorController::StopAutoSwitchIdle() { timers_.Remove(switchIdleTimer); }

// ---------------------------------------------------------------------------------------------
// Attack cadence

void ActorController::ConfigActionScheduler(std::function<void()> onCombatActionSchedule) {
    // Ends the previous scheduler first, so two cadences never run for one actor.
    StopActionScheduler(true);
    _OnCombatActionSchedule = std::move(onCombatActionSchedule);
    const float frequency = Record() ? Record()->AttackFrequency() : 0;
    _actionScheduler = std::make_unique<Scheduler>();
    _actionScheduler->ScheduleInterval = 1.0f / frequency;
    _actionScheduler->OnSchedule.Add([this] {
        // Reads the stored handler at each firing and calls a copy, so the handler may be replaced
        // while it runs.
        if (auto handler = _OnCombatActionSchedule) handler();
    });
    _actionScheduler->OnCondition.Add([this] { return OnActionSchedulerCondition(); });
    GAME_LOG("ConfigActionScheduler name: " + gameObject()->Name() +
             " (float) 1.0f / AvatarUnit.CombatUnitVo.AttackFrequency" +
             platform::ToText(_actionScheduler->ScheduleInterval) +
             " AvatarUnit.CombatUnitVo.AttackFrequency: " + platform::ToText(frequency));
}

// Tries an attack at once and then at each interval; does nothing before ConfigActionScheduler or
// after a stop with cleanup.
void ActorController::StartActionScheduler() {
    if (_actionScheduler) _actionScheduler->Start();
}

void ActorController::PauseActionScheduler() {
    if (_actionScheduler) _actionScheduler->Pause();
}

void ActorController::ResumeActionScheduler() {
    if (!_actionScheduler) return;
    // Drops the time waited before the pause. Resume tries to fire at once, and if the condition
    // refuses, the next try comes only after a full interval.
    _actionScheduler->Reset();
    _actionScheduler->Resume();
}

// Keeps the elapsed time: with 0.7 seconds waited, a change from 1 to 0.5 makes the attack due on
// the next tick.
void ActorController::UpdateScheduleInterval(float interval) {
    if (_actionScheduler) _actionScheduler->UpdateScheduleInterval(interval);
}

// Without cleanup the scheduler keeps its handlers and can be started again; with cleanup it is
// destroyed, and ConfigActionScheduler must run before the next Start.
void ActorController::StopActionScheduler(bool cleanup) {
    if (!_actionScheduler) return;
    _actionScheduler->Stop();
    if (cleanup) _actionScheduler.reset();
}

// ---------------------------------------------------------------------------------------------
// Effects, trails and the bar's place

void ActorController::PlayAttackHitFx(platform::SceneObject* enemyBeAttackedSlot) {
    if (combatFxStore) combatFxStore->PlayAttackHitFx(enemyBeAttackedSlot);
}

// Entry ids are one above the element's value, so value 2 takes entry 3, and value 0 takes entry
// 1, the same as the physical trail.
void ActorController::ConfigWeaponTrail(game::ElementalType elementalType) {
    if (SceneFxStore* store = Store(&FxConfig::weaponTrailFxStore))
        weaponTrailTemplate = store->GetFxTemplate(static_cast<int>(elementalType) + 1);
}

void ActorController::ConfigWeaponPhysicalTrail() {
    // The physical trail does not depend on the element, so it is fetched once and kept.
    if (weaponPhysicalTrailTemplate) return;
    if (SceneFxStore* store = Store(&FxConfig::weaponTrailFxStore))
        weaponPhysicalTrailTemplate = store->GetFxTemplate(1);
}

std::shared_ptr<FxItem> ActorController::GetWeaponTrailTemplate() const {
    // The elemental trail is chosen only when the monitor says the weapon's enchantment will
    // attach; a missing unit, monitor or enchantment gives the physical one.
    const bool elemental = unit_ && unit_->attachMonitor && unit_->enchanting &&
                           unit_->attachMonitor->CheckWillAttach(unit_->enchanting->data);
    return elemental ? weaponTrailTemplate : weaponPhysicalTrailTemplate;
}

void ActorController::WeaponTrailSpawn() {
    // Gives back the trail still out, so one actor never holds two.
    WeaponTrailDespawn();
    std::shared_ptr<FxItem> entry = GetWeaponTrailTemplate();
    if (!entry) return;
    if (platform::SceneObject* instance = platform::ObjectPool::Spawn(entry->fxTemplate, gameObject(), true))
        weaponTrailInst = instance->Handle();
    if (!entry->audioName.empty())
        AudioPort::PlayOnce(entry->audioName);
}

void ActorController::WeaponTrailDespawn() {
    // The handle is weak, so a trail destroyed with its scene is simply forgotten.
    if (auto* instance = weaponTrailInst.Get()) platform::ObjectPool::Despawn(instance);
    weaponTrailInst = nullptr;
}

void ActorController::PlayWeaponTrail() {
    if (trailEffect) trailEffect->Activate();
}

void ActorController::StopWeaponTrail() {
    if (trailEffect) trailEffect->Deactivate();
}

// Moves the bar after the frame's ordinary updates, so it follows where the actor ended up.
void ActorController::LateUpdate() { UpdateUIStatusPosition(); }

void ActorController::UpdateUIStatusPosition() {
    UIStatus* bar = _uiStatus.Get();
    if (!bar) return;
    // The offset is added in world space before projecting: an actor at (2, 0, 5) with an offset
    // of 1.8 in y has its bar at the canvas point of (2, 1.8, 5).
    bar->gameObject()->localPosition = CanvasProjection::ToCanvas(Plus(gameObject()->Position(), uiStatusOffset));
}

// ---------------------------------------------------------------------------------------------
// Combat events

void ActorController::OnTookDamageProcess(const DamageInfoPtr& damageInfo, ICombatUnit*) {
    if (!damageInfo) return;
    const DamageInfo& info = *damageInfo;
    GAME_LOG("OnTookDamageDisplay, name: " + gameObject()->Name() +
             " Damage: " + platform::ToText(info.Damage) +
             " damageInfo.DamageColor: " + std::to_string(static_cast<int>(info.DamageColor)) +
             " damageInfo.IsCritical: " + platform::ToText(info.IsCritical));
    const Color color = ElementColor(info.ElementalType);
    // Critical hits show their numbers at twice the size.
    const float scale = info.IsCritical ? 2.0f : 1.0f;
    const platform::Vector3 position = gameObject()->Position();
    // Absorbed and dealt damage get separate tips. The sign is dropped, so -12 shows as 12, and an
    // amount that rounds to 0 shows nothing.
    if (const int shield = std::abs(RoundHalfEvenToInt(info.AbsorbShield)); shield > 0)
        ShowTip(position, shield, color, scale);
    if (const int damage = std::abs(RoundHalfEvenToInt(info.Damage)); damage > 0)
        ShowTip(position, damage, color, scale);
    auto record = Record();
    if (!record) return;
    record->Angry();
    // Follows Angry, so the bar shows the anger that call left in the record.
    ShowAnger();
    UIStatus* bar = _uiStatus.Get();
    // The bar takes a fraction: 30 left of 120 gives 0.25. A shield with a total of 0 gives 0
    // instead of dividing by it.
    if (info.AbsorbShield > 0 && bar && record->ShieldVo)
        bar->UpdateShield(record->ShieldVo->Shield <= 0 ? 0 : record->ShieldVo->CurrentShield / record->ShieldVo->Shield);
}

// Only shows the green number; the bar and the record change in OnHealthUpdated.
void ActorController::OnHealthGained(float healAmount) {
    GAME_LOG("OnHealthGained, healAmount: " + platform::ToText(healAmount));
    if (auto* tips = Port<CombatFloatTips>::Installed())
        tips->SpawnAndShow(gameObject()->Position(), platform::ToText(healAmount), Green);
}

// Copies the component's health into the record and the bar, then checks for death.
void ActorController::OnHealthUpdated(float health) {
    auto record = Record();
    // The fraction is cut off, so 37.9 is stored as 37.
    if (record) record->Health = static_cast<int>(health);
    if (UIStatus* bar = _uiStatus.Get()) {
        bar->UpdateHealth(unit_->Health->Precent());
        // A shield that is used up is taken down here. The total is tested first so that the
        // division never has a zero below it.
        if (record && record->ShieldVo &&
            (record->ShieldVo->Shield <= 0 || record->ShieldVo->CurrentShield / record->ShieldVo->Shield <= 0))
            CleanupShield();
    }
    // Comes last, so the record and the bar already hold the final value when the death is
    // announced.
    if (unit_->Health->IsDead()) DeathSequence();
}

// Runs once: a dead actor stays dead (and silent) until Init or Rebirth makes it idle again.
void ActorController::DeathSequence() {
    if (_avatarState == AvatarState::Death) return;
    // The unit is already dead when a health update leads here, so StopDizzy ends the dizziness
    // without going back to idle or restarting attacks.
    StopDizzy();
    // Must come before PlayDie: a freeze pauses the animation player, and the die clip would stand
    // still.
    Unfreeze();
    // Sets the Death state, so a health update caused by the steps below returns at the guard
    // above.
    PlayDie();
    StopWeaponTrail();
    if (UIStatus* bar = _uiStatus.Get()) bar->Cleanup();
    unit_->Cleanup();
    StopActionScheduler(true);
    CleanupShield();
    StopAngerIncrease();
    // Broadcast last, so listeners find the actor already stopped and cleaned up.
    if (auto record = Record()) Messenger::Broadcast(CombatConsts::CombatUnitDeath, record);
}

// ---------------------------------------------------------------------------------------------
// Anger and skills

void ActorController::ShowAnger() {
    UIStatus* bar = _uiStatus.Get();
    if (bar && Record()) bar->UpdateAnger(Record()->CurrentAnger);
}

void ActorController::StartupAngerIncrease() {
    // A running timer has a positive id, so a second call does not double the gain.
    if (angerIncreaseTimer > 0) return;
    angerIncreaseTimer = timers_.Repeat(AngerTickSeconds, [this] {
        // The timer keeps running for a dead unit but adds nothing.
        if (!unit_ || unit_->Health->IsDead()) return;
        auto record = Record();
        // Capped at the maximum: at 98 of 100, a gain of 5 would give 100.
        record->CurrentAnger = std::min(record->CurrentAnger + AngerPerTick, record->MaxAnger());
        ShowAnger();
    });
}

void ActorController::StopAngerIncrease() { timers_.Remove(angerIncreaseTimer); }

// The cost of the skill's level; -1 (logged) when the skill or its level row is missing.
int ActorController::SkillCost(const std::shared_ptr<SkillVo>& skillVo) {
    const auto& level = skillVo ? skillVo->SkillLevel() : nullptr;
    if (level) return level->Cost;
    GAME_LOG_ERROR("CastSkill: no level row for skill " + std::to_string(skillVo ? skillVo->Id : 0));
    return -1;
}

bool ActorController::CheckEnoughAnger(const std::shared_ptr<SkillVo>& skillVo) const {
    const int cost = SkillCost(skillVo);
    // A missing level row costs -1 and is refused here, whatever the anger. Anger equal to the
    // cost is enough: 50 pays for 50.
    return cost >= 0 && Record() && Record()->CurrentAnger >= cost;
}

bool ActorController::CheckCastSkill(const std::shared_ptr<SkillVo>& skillVo) {
    if (!skillManager) return false;
    // Anger is tested first, so the manager is asked only about skills the unit can pay for.
    return CheckEnoughAnger(skillVo) && skillManager->CheckCastSkill(skillVo);
}

// The anger is paid only for a cast that started.
bool ActorController::CastSkill(const std::shared_ptr<SkillVo>& skillVo) {
    if (!CheckCastSkill(skillVo)) return false;
    const auto& row = skillVo->SkillConfig();
    GAME_LOG("CastSkill  skill id: " + std::to_string(skillVo->Id) + " name: " + (row ? row->Name : ""));
    if (!skillManager->CastSkill(skillVo)) return false;
    MinusAnger(SkillCost(skillVo));
    return true;
}

void ActorController::MinusAnger(int costAnger) {
    // Has no lower bound of its own; CastSkill tests the cost before it comes here.
    if (auto record = Record()) record->CurrentAnger -= costAnger;
    ShowAnger();
}

void ActorController::StartupAutoUseSkill() {
    auto record = Record();
    // Needs a positive interval and at least one skill, and keeps to one timer; the random pick
    // below relies on the list not being empty.
    if (!record || record->SkillUseInterval <= 0 || autoUseSkillTimer > 0 || record->SkillVos.empty()) return;
    // The callback keeps its own copy of the skill list, so later changes to the record's list do
    // not reach it.
    autoUseSkillTimer = timers_.Repeat(record->SkillUseInterval, [this, skills = record->SkillVos] {
        auto current = Record();
        // DeathSequence does not stop this timer; it ends itself at its first tick after the
        // death.
        if (!current || current->IsDead()) return StopAutoUseSkill();
        // Draws a random skill each time; if the cast is refused, nothing is paid and the next
        // tick draws again.
        CastSkill(skills[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(skills.size())))]);
    });
}

void ActorController::StopAutoUseSkill() { timers_.Remove(autoUseSkillTimer); }

void ActorController::CleanupSkillFxs() {
    GAME_LOG("CleanupSkillFxs: " + std::to_string(skillManager != nullptr) +
             " name: " + gameObject()->Name());
    if (skillManager) skillManager->CleanupSkillFxs();
}

// ---------------------------------------------------------------------------------------------
// Freeze and dizziness

void ActorController::Freeze() {
    // Without this guard a second freeze would overwrite the effect id, and the first effect could
    // no longer be stopped.
    if (!unit_ || unit_->IsFreezing) return;
    unit_->IsFreezing = true;
    if (_actionScheduler) _actionScheduler->Pause();
    // Pausing the player holds the model in its current pose.
    if (_animationStore && _animationStore->AnimationPlayer()) _animationStore->AnimationPlayer()->Pause();
    if (auto& store = FxManager::Instance().FxConfig.buffFxStore)
        freezeFXInstatnceId = store->PlayFx(FxConsts::FreezeFxId, {0, 0.8f, 0.4f}, gameObject());
}

// Undoes Freeze only when the unit is frozen, so DeathSequence and Cleanup can call it without
// checking.
void ActorController::Unfreeze() {
    if (!unit_ || !unit_->IsFreezing) return;
    unit_->IsFreezing = false;
    // Starts the wait afresh and tries an attack at once, instead of continuing the interval the
    // freeze broke off.
    ResumeActionScheduler();
    if (_animationStore && _animationStore->AnimationPlayer()) _animationStore->AnimationPlayer()->Resume();
    if (auto& store = FxManager::Instance().FxConfig.buffFxStore) store->StopFx(freezeFXInstatnceId);
}

void ActorController::StarDizzy() {
    // Keeps the scheduler object, because StopDizzy starts it again.
    StopActionScheduler(false);
    unit_->StarDizzy();
    PlayDizzy();
    const float seconds = Record() ? Record()->StarDebuffDizzyDuration() : 0;
    // Counts real time, so time scale does not stretch the dizziness; timers_.RemoveAll drops the
    // call if the actor goes first.
    timers_.After(seconds, [this] { StopDizzy(); });
}

platform::SceneObject* ActorController::HitSlot() const { return combatFxStore ? combatFxStore->HitSlot() : nullptr; }

void ActorController::StopDizzy() {
    if (!unit_) return;
    unit_->StopDizzy();
    // A dead unit keeps its die clip and gets no new attacks.
    if (unit_->Health->IsDead()) return;
    PlayIdle(AttackFade);
    // Tries an attack at once; after a stop with cleanup there is no scheduler and nothing
    // happens.
    StartActionScheduler();
}

// ---------------------------------------------------------------------------------------------
// Shield

void ActorController::ConfigShield(int id, game::ElementalType elementalType, float attachUnit) {
    auto record = Record();
    if (!record) return;
    // Created for the first shield and refilled in place for later ones.
    if (!record->ShieldVo) record->ShieldVo = std::make_shared<ShieldVo>();
    record->ShieldVo->SetData(id, elementalType, attachUnit, record->Shield());
    ConfigShield();
}

void ActorController::ConfigShield() {
    platform::Log("ConfigShield");
    auto record = Record();
    // A dead unit gets no shield, so this has to follow the record's health being set in Init and
    // Rebirth.
    if (!record || record->Health <= 0) return;
    const auto& shield = record->ShieldVo;
    GAME_LOG("ConfigShield AvatarUnit.CombatUnitVo.CheckShieldEnabled() ShieldVo: " +
             (shield ? shield->ToString() : std::string()) + " name: " + gameObject()->Name());
    if (!shield || shield->Id <= 0 || shield->Shield <= 0) return CleanupShield();
    // Takes the previous shield's effect down first; otherwise its id would be overwritten and it
    // would keep playing.
    CleanupShield();
    // A shield with nothing left shows neither effect nor bar.
    if (shield->CurrentShield / shield->Shield <= 0) return;
    if (SceneFxStore* store = Store(&FxConfig::shieldFxStore))
        shieldFxId = store->PlayFx(shield->Id, {}, {}, {FreezeFxScale, FreezeFxScale, FreezeFxScale}, gameObject());
    GAME_LOG("shieldFxId: " + std::to_string(shieldFxId));
    // The shield also attaches its element to its own unit; CleanupShield takes that attachment
    // off again.
    if (unit_->attachMonitor) unit_->attachMonitor->BeAttach(shield->AttachmentData, nullptr, false);
    if (UIStatus* bar = _uiStatus.Get()) {
        bar->SwitchSlideBar(true);
        bar->UpdateShield(shield->CurrentShield / shield->Shield);
    }
}

void ActorController::CleanupShield() {
    // Done even when no effect is running, so the bar leaves shield mode in every case.
    if (UIStatus* bar = _uiStatus.Get()) bar->SwitchSlideBar(false);
    // A positive id means a shield effect is up; at 0 there is nothing more to take down, so
    // repeated calls are harmless.
    if (shieldFxId <= 0) return;
    auto record = Record();
    if (record && record->ShieldVo && unit_->attachMonitor)
        if (Attachment* aura = unit_->attachMonitor->attachment.Get())
            aura->RemoveAttachmentData(record->ShieldVo->AttachmentData);
    if (SceneFxStore* store = Store(&FxConfig::shieldFxStore)) store->StopFx(shieldFxId);
    shieldFxId = 0;
}

// ---------------------------------------------------------------------------------------------
// Bar, revival, clean-up

float ActorController::HealthFill() const {
    // Gives the bar's fill from the record: 150 of 200 is 0.75, and 250 of 200 is held at 1. With
    // no record or a maximum of 0 it is empty.
    auto record = Record();
    const int maximum = record ? record->MaxHealth() : 0;
    if (maximum == 0) return 0;
    return std::clamp(static_cast<float>(record->Health) / static_cast<float>(maximum), 0.0f, 1.0f);
}

void ActorController::InitUIStatus() {
    if (!uiStatusTemplate) return;
    UIStatus* bar = _uiStatus.Get();
    // A second Init reuses the bar it already has; otherwise one is taken from the pool under the
    // combat canvas.
    if (!bar) {
        platform::SceneObject* instance = platform::ObjectPool::Spawn(uiStatusTemplate, CanvasProjection::Canvas(), false);
        bar = instance ? instance->GetComponent<UIStatus>() : nullptr;
        if (!bar) return;
        _uiStatus = platform::Weak<UIStatus>(bar);
        GAME_LOG("name: " + gameObject()->Name() + " _uiStatus: " + std::to_string(instance->InstanceId()));
    }
    auto record = Record();
    // Clears what the bar showed before, since it may come from another unit or an earlier Init.
    bar->Reset();
    bar->UpdateHealth(HealthFill());
    bar->ConfigAnger(static_cast<float>(record->MaxAnger()), record->CurrentAnger);
    bar->SetStatusEnabled(true);
    if (AttachMonitor* monitor = unit_->attachMonitor) {
        // The callbacks hold the bar weakly, because the monitor can outlive it.
        platform::Weak<UIStatus> weak(bar);
        addAttach_ = Subscribe(
            monitor->OnAddAttachmentData,
            [weak](const AttachmentDataPtr& data) {
                if (auto* target = weak.Get()) target->OnAddAttachmentData(data);
            },
            monitor->weak_from_this());
        removeAttach_ = Subscribe(
            monitor->OnRemoveAttachmentData,
            [weak](const AttachmentDataPtr& data) {
                if (auto* target = weak.Get()) target->OnRemoveAttachmentData(data);
            },
            monitor->weak_from_this());
    }
}

void ActorController::InitCheckHealth() {
    auto record = Record();
    // Only for a unit that starts with no health, such as one carried over dead from an earlier
    // battle record.
    if (!record || record->Health > 0) return;
    if (UIStatus* bar = _uiStatus.Get()) {
        bar->UpdateHealth(0);
        bar->SetStatusEnabled(false);
    }
    // Plays the clip without DeathSequence, so no death is broadcast for a unit that was dead from
    // the start.
    PlayDie();
}

void ActorController::Rebirth() {
    // Comes first, since the bar's fill and ConfigShield read the record's health. Attacks do not
    // return by themselves: DeathSequence destroyed the scheduler, so ConfigActionScheduler must
    // run again.
    unit_->Rebirth();
    PlayIdle(AttackFade);
    if (UIStatus* bar = _uiStatus.Get()) {
        bar->SetStatusEnabled(true);
        bar->UpdateHealth(HealthFill());
    }
    ConfigShield();
}

void ActorController::OnStarUpdated(int star) {
    if (UIStatus* bar = _uiStatus.Get()) bar->UpdateLightStar(star);
}

void ActorController::ClearBar() {
    UIStatus* bar = _uiStatus.Get();
    if (!bar) return;
    bar->Cleanup();
    // The pooled bar may next serve another actor, and the weak handles would still reach it, so
    // the attachment subscriptions have to end here.
    addAttach_.Reset();
    removeAttach_.Reset();
    platform::ObjectPool::Despawn(bar->gameObject());
    _uiStatus = nullptr;
}

// Takes the actor out of battle; it needs a unit, and Init has to run before it can fight again.
void ActorController::Cleanup() {
    StopDizzy();
    Unfreeze();
    StopWeaponTrail();
    unit_->Cleanup();
    if (skillManager) skillManager->Cleanup();
    attrUpdated_.Reset();
    // Must follow StopDizzy and Unfreeze, because both can set the scheduler going again.
    StopActionScheduler(true);
    StopAutoUseSkill();
    CleanupShield();
    StopAngerIncrease();
    // Comes after CleanupShield, which still switches the bar out of shield mode.
    ClearBar();
    WeaponTrailDespawn();
    // Also drops a pending end of dizziness, which would otherwise put the cleaned-up actor back
    // to idle.
    timers_.RemoveAll();
}

}  // namespace game
