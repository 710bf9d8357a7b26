/*
 * Carries a skill cast from its check to its impact for one caster. CastSkill picks the targets,
 * queues three timed phases (spell, projectile, impact) and starts the cooldown. The phases read
 * the current skill and targets from shared members, so each cast keeps its own copy and puts it
 * back before its later phases. The impact writes each hit into one shared damage record and casts
 * the damage ability with it, then applies buffs and passives. InitSkillDamageAbility has to run
 * before hits can deal damage.
 */
#include "combat/skill/SkillManager.h"

#include <algorithm>

#include "combat/ability/AbilityBase.h"
#include "combat/ability/AbilityDamageAction.h"
#include "combat/ability/AvatarUnitBase.h"
#include "combat/ability/CastDamageAbility.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/ability/UnitCast.h"
#include "combat/attr/CombatCalc.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/buff/BuffManager.h"
#include "combat/element/AttachMonitor.h"
#include "combat/gauge/ElementalConfig.h"
#include "combat/passive/PassiveFactory.h"
#include "combat/ports/AnimationActionController.h"
#include "combat/ports/CombatController.h"
#include "combat/ports/FxStore.h"
#include "combat/ports/SkillCommandStack.h"
#include "combat/records/SkillVo.h"
#include "combat/skill/RelativeMove.h"
#include "platform/tween/Sequence.h"
#include "config/ConfigManager.h"
#include "framework/core/Port.h"
#include "framework/core/TimerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ValueText.h"
#include "platform/input/WorldTransform.h"
#include "platform/scene/SceneObject.h"

namespace game {

using platform::Log;
using platform::ToText;

namespace {

// Gives an empty name for a missing component or object, so log lines need no checks of their own.
std::string NameOf(const platform::Component* component) {
    return component && component->gameObject() ? component->gameObject()->Name() : std::string();
}

// A world point in the local space of `slot` (no rotation in this scene model).
platform::Vector3 LocalPoint(const platform::SceneObject& slot, const platform::Vector3& world) {
    // With the slot at x 2 and a scale of 2, world x 6 becomes local x 2. No part of the scale may
    // be 0.
    const platform::Vector3 origin = slot.Position();
    const platform::Vector3 scale = platform::WorldTransform::Scale(slot);
    return {(world.x - origin.x) / scale.x, (world.y - origin.y) / scale.y, (world.z - origin.z) / scale.z};
}

platform::Vector3 Plus(const platform::Vector3& a, const platform::Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

}  // namespace

SkillManager::SkillManager() : skillTargetAssigner_(std::make_shared<CombatTargetAssigner>()) {}

SkillManager::~SkillManager() = default;

void SkillManager::Awake() {
    avatar = gameObject()->GetComponent<AnimationActionController>();
    // The unit the avatar already knows comes first; the one on this object is used only when the
    // avatar is missing or has no unit.
    caster = avatar && avatar->AvatarUnit ? avatar->AvatarUnit : gameObject()->GetComponent<AvatarUnitBase>();
    skillVos.clear();
}

void SkillManager::OnDestroy() {
    // Without a timer manager there is nothing to remove the tick from, so the whole stop is
    // skipped.
    if (TimerManager::HasInstance()) StopTimedWork();
}

// Builds the ability and its action once, as a pair tied to this manager's own target assigner.
// ProcessCastSkill later steers the ability by changing that assigner's targets and the action's
// damage record.
void SkillManager::InitSkillDamageAbility() {
    if (skillAbility) return;
    auto built = CastDamageAbility::Build(caster, "SkillDamage", skillTargetAssigner_.get());
    skillAbility = built.ability;
    skillDamageAction = built.action;
}

// Passing this check guarantees a level row, which ChooseTargets and the cooldown start both rely
// on. The cooldown counts only while CheckSkillCd is set, and SkillCasting blocks a new cast until
// the running one reaches its projectile phase.
bool SkillManager::CheckCastSkill(const std::shared_ptr<SkillVo>& skillVo0) {
    if (!skillVo0 || !skillVo0->SkillLevel()) return false;
    if (CheckSkillCd && skillVo0->cd > 0) return false;
    if (SkillCasting) {
        Log("施法中");
        return false;
    }
    return true;
}

// Only hands a request to the command stack; nothing is cast here, and without an installed stack
// the call does nothing.
void SkillManager::CastSkill() {
    if (auto* commands = Port<SkillCommandStack>::Installed())
        commands->AddSkillCommand(avatar, caster ? caster->CombatTargetAssigner : nullptr, this);
}

bool SkillManager::CastSkill(const std::shared_ptr<SkillVo>& skillVo0) {
    if (!CheckCastSkill(skillVo0)) return false;
    SkillCasting = true;
    GAME_LOG("CastSkill, skillVos.count: " + std::to_string(skillVos.size()) +
             " skillId: " + std::to_string(skillVo0->Id) + " lv: " + std::to_string(skillVo0->Lv()));
    // Records compare by id, so a skill cast again adds no second entry to the list that the
    // cooldown tick walks.
    if (std::none_of(skillVos.begin(), skillVos.end(),
                     [&](const auto& known) { return *known == *skillVo0; }))
        skillVos.push_back(skillVo0);
    GAME_LOG("after CastSkill, skillVos.count: " + std::to_string(skillVos.size()));
    // The order matters: ChooseTargets reads the impact count from skillVo and the alive lists
    // from combatCtrl, and ProcessSkillType0 then copies the chosen targets into the cast.
    skillVo = skillVo0;
    combatCtrl = &Port<CombatController>::Get();
    ChooseTargets();
    ProcessSkillType0();
    StartupSkillCDTimer();
    return true;
}

// Takes the caster's current targets first, then fills up with living opponents not chosen yet, to
// at most ImpactCount. With a count of 3, current target A and living B, A and C, the result is A,
// B, C. Monsters draw from the left side, other casters from the right.
void SkillManager::ChooseTargets() {
    targetUnits.clear();
    const std::vector<AvatarUnitBase*>& alive = caster->CombatUnitVo()->IsMonster
                                          ? combatCtrl->GetLeftAliveAvatarUnits()
                                          : combatCtrl->GetRightAliveAvatarUnits();
    const auto& current = caster->CombatTargetAssigner->Targets;
    GAME_LOG("currentTargets.Count: " + std::to_string(current.size()) +
             " aliveTargets.Count: " + std::to_string(alive.size()));
    // A negative count has to become 0 before the cast to size_t, which would turn it into a huge
    // limit.
    const size_t impactCount = static_cast<size_t>(std::max(skillVo->SkillLevel()->ImpactCount, 0));
    chosen_.clear();
    for (size_t i = 0; i < current.size() && chosen_.size() < impactCount; ++i)
        chosen_.push_back(&CastTo<AvatarUnitBase>(current[i]));
    for (size_t i = 0; i < alive.size() && chosen_.size() < impactCount; ++i)
        if (std::find(chosen_.begin(), chosen_.end(), alive[i]) == chosen_.end()) chosen_.push_back(alive[i]);
    for (AvatarUnitBase* unit : chosen_) targetUnits.emplace_back(unit);
    GAME_LOG("targetUnits.Count: " + std::to_string(targetUnits.size()));
}

// Queues the phases on a time line: with a spell time of 0.5 and a projectile time of 0.3, the
// projectile starts at 0.5 s and the impact lands at 0.8 s. SkillCasting is released at the
// projectile phase, so another cast may replace skillVo and targetUnits before this impact; the
// copies in the Cast keep the two apart.
void SkillManager::ProcessSkillType0() {
    Log("Skill ProcessSkillType0");
    const auto& row = skillVo->SkillConfig();
    Cast& cast = FreeCast();
    cast.skill = skillVo;
    cast.targets = targetUnits;
    // The callbacks keep this pointer, which stays good when casts_ grows because each Cast is
    // allocated on its own.
    Cast* phase = &cast;
    cast.phases->AppendCallback([this] { PlaySpell(); })
        .AppendInterval(row->SpellCostTime)
        .AppendCallback([this, phase] {
            Restore(*phase);
            PlayProjectile();
        })
        .AppendInterval(row->ProjectileCostTime)
        .AppendCallback([this, phase] {
            Restore(*phase);
            PlayImpact();
        });
}

// Reuses an entry whose sequence can be renewed and adds one only when all are still busy. The
// entry may hold an older cast's data, so the caller has to set both skill and targets.
SkillManager::Cast& SkillManager::FreeCast() {
    for (const auto& cast : casts_)
        if (cast->phases->CanRenew()) {
            cast->phases->Renew();
            return *cast;
        }
    casts_.push_back(std::make_unique<Cast>());
    casts_.back()->phases = platform::Sequence::Create();
    return *casts_.back();
}

void SkillManager::Restore(const Cast& cast) {
    skillVo = cast.skill;
    targetUnits = cast.targets;
}

void SkillManager::PlaySpell() {
    const Skill& row = *skillVo->SkillConfig();
    GAME_LOG("Skill PlaySkill skillVo: " + std::to_string(skillVo->Id) +
             " lv: " + std::to_string(skillVo->Lv()));
    // An index of -1 selects the plain attack animation instead of a skill animation.
    if (row.SpellAnimateIndex == -1)
        avatar->PlayAttack(nullptr, nullptr);
    else
        avatar->PlaySkill(row.SpellAnimateIndex);
    if (row.SpellFxId > 0 && skillFxStore)
        Record(skillFxStore->PlayFx(row.SpellFxId, spellSlot ? spellSlot : avatar->gameObject()));
}

void SkillManager::PlayProjectile() {
    // Released before the early returns below, so a skill without a projectile frees the caster
    // for the next cast as well.
    SkillCasting = false;
    const Skill& row = *skillVo->SkillConfig();
    GAME_LOG(
        "Skill ProjectileFxId skillVo.SkillConfig.ProjectileFxId: " + std::to_string(row.ProjectileFxId) +
        " skillVo.SkillConfig.ProjectileType: " + std::to_string(row.ProjectileType) +
        " why: " + ToText(row.ProjectileType == 0));
    const std::vector<AvatarUnitBase*>& targets = PresentTargets();
    // Without a chosen target there is no centre to fly to: no projectile.
    if (row.ProjectileFxId <= 0 || !skillFxStore || targets.empty()) return;
    platform::Vector3 centre;
    for (AvatarUnitBase* target : targets) centre = Plus(centre, target->gameObject()->Position());
    const float count = static_cast<float>(targets.size());
    // The centre is the mean of the target positions: targets at x 2 and x 6 give x 4. The count
    // is above 0 here because an empty list has already returned.
    centre = {centre.x / count, centre.y / count, centre.z / count};
    const bool underCaster = row.ProjectileSlotType == 0;
    // A type other than 0 launches one projectile per target, placed at the row's offset within
    // its slot. Type 0 launches a single one, placed at the centre converted to the slot's local
    // space plus that offset.
    if (row.ProjectileType != 0) {
        for (AvatarUnitBase* target : targets)
            LaunchProjectile(underCaster ? gameObject() : target->gameObject(), row.ProjectileSlotOffset,
                             centre, row.ProjectileCostTime);
        return;
    }
    platform::SceneObject* slot = underCaster ? gameObject() : targets.front()->gameObject();
    GAME_LOG("skillVo.SkillConfig.ProjectileCostTime : " + ToText(row.ProjectileCostTime));
    LaunchProjectile(slot, Plus(LocalPoint(*slot, centre), row.ProjectileSlotOffset), centre,
                     row.ProjectileCostTime);
}

void SkillManager::LaunchProjectile(platform::SceneObject* slot, const platform::Vector3& localPosition,
                                    const platform::Vector3& centre, float costTime) {
    const int instanceId =
        Record(skillFxStore->PlayFx(skillVo->SkillConfig()->ProjectileFxId, localPosition, slot));
    platform::SceneObject* instance = skillFxStore->GetPlayingFx(instanceId);
    // The effect is recorded for clean-up even when it gets no move, either because the store has
    // no playing instance or because the time is 0 or less.
    if (!instance || costTime <= 0) return;
    GAME_LOG("Skill projectile moves by the centre over " + ToText(costTime) + " s");
    FreeMove().Start(instance, centre, costTime);
}

// Several projectiles can be in flight together and a mover runs one move at a time, so the list
// grows only when no mover is free.
RelativeMove& SkillManager::FreeMove() {
    for (RelativeMove& move : moves_)
        if (move.IsFree()) return move;
    return moves_.emplace_back();
}

void SkillManager::PlayImpact() {
    Log("skill impact");
    // A hit can lead to Cleanup, which clears skillVo and drops the record's config row. This copy
    // keeps the record alive, and the effect id is read before the first hit for the same reason.
    const std::shared_ptr<SkillVo> skill = skillVo;
    const int impactFxId = skill->SkillConfig()->ImpactFxId;
    // By index: nothing a hit sets off plays a phase of this caster, but the list must not dangle if
    // one ever did.
    const std::vector<AvatarUnitBase*>& targets = PresentTargets();
    for (size_t i = 0; i < targets.size(); ++i) {
        AvatarUnitBase* target = targets[i];
        if (!skillVo) return;  // the caster was cleaned up by a hit of this impact
        ProcessCastSkill(target);
        if (impactFxId > 0 && skillFxStore) Record(skillFxStore->PlayFx(impactFxId, target->gameObject()));
    }
    // Buffs and passives are applied once per impact, after the hits, and also when no target is
    // left.
    ApplyBuffs(*skill);
    ApplyPassives(*skill);
}

// The steps depend on each other: the damage is written into the shared record first, the assigner
// is narrowed to this one unit, and only then does the ability cast with both. Without a built
// ability the unit gets neither gauge nor damage.
void SkillManager::ProcessCastSkill(ICombatUnit* unit) {
    if (!skillAbility) return;
    CalcSkillDamage(unit);
    skillTargetAssigner_->Targets = {unit};
    skillAbility->Cast();
}

void SkillManager::ApplyBuffs(const SkillVo& skill) {
    const auto& buffIds = skill.SkillLevel()->BuffIds;
    GAME_LOG("skillVo.SkillLevel.BuffIds.Count: " + std::to_string(buffIds.size()));
    // Buffs go to the caster, not to the targets, and their rows are fetched with a fixed second
    // key of 1, whatever the skill's level.
    for (int buffId : buffIds)
        BuffManager::Instance().ProcessBuff(ConfigManager::Instance().tables->TbBuff().Get(buffId, 1),
                                            caster);
}

void SkillManager::ApplyPassives(const SkillVo& skill) {
    const auto& passiveIds = skill.SkillLevel()->PassiveIds;
    GAME_LOG("skillVo.SkillLevel.PassiveIds.Count: " + std::to_string(passiveIds.size()));
    for (int passiveId : passiveIds) {
        GAME_LOG("passiveId: " + std::to_string(passiveId) + " lv: " + std::to_string(skill.Lv()));
        PassiveBasePtr passive = PassiveFactory::BuildPassiveSkill(passiveId, skill.Lv());
        // An id for which the factory builds nothing is skipped, and the remaining passives still
        // apply.
        if (!passive) continue;
        passive->Caster = PassiveBase::ActorHandle(avatar);
        passive->TakeEffect();
    }
}

// Lands the skill's gauge on the target and leaves the damage in the action's record for the cast
// that follows.
void SkillManager::CalcSkillDamage(ICombatUnit* unit) {
    AvatarUnitBase& target = CastTo<AvatarUnitBase>(unit);
    const Skill& row = *skillVo->SkillConfig();
    const auto element = static_cast<ElementalType>(row.ElementalType);
    AttachmentDataPtr gauge = ElementalConfig::GenerateAttachmentData(
        static_cast<AttachType>(row.AttachType), element, static_cast<float>(row.AttachIntensity), true);
    // The gauge lands before the damage is worked out, so the calculation reads the attributes as
    // they stand after any effect of the attachment.
    if (target.attachMonitor) target.attachMonitor->BeAttach(gauge, avatar, true);

    const CombatUnitVo& casterVo = *caster->CombatUnitVo();
    const float roll = platform::Random::Value();
    const float criticalRate = casterVo.CriticalRate();
    // The test for 0 is needed because a roll of exactly 0 would pass the comparison. With a rate
    // of 0.25, a roll of 0.2 is critical and 0.3 is not.
    const bool critical = criticalRate != 0 && roll <= criticalRate;
    // A hit deals at least 1, so a result of 0.4 is raised to 1.
    const float damage = std::max(1.0f, CombatCalc::CalcDamage(casterVo, *target.CombatUnitVo(), element,
                                                               critical, skillVo->SkillLevel()->PowerRate));
    DamageInfo& record = *skillDamageAction->DamageInfo;
    // Damage travels as a negative number, the sign ShieldVo::AddShield expects.
    record.Damage = -damage;
    record.ElementalType = element;
    record.IsCritical = critical;
    GAME_LOG("CastSkill caster: " + NameOf(caster) + " enemy: " + NameOf(&target) +
             " damage: " + ToText(damage) + " isCrit: " + ToText(critical) + " crit: " + ToText(roll) +
             " critRate: " + ToText(criticalRate));
}

void SkillManager::StartupSkillCDTimer() {
    skillVo->Coolingdown();
    GAME_LOG("caster: " + NameOf(caster) + " StartupSkillCDTimer skillVo.coolingdown: " +
             ToText(skillVo->coolingdown) + " cd: " + ToText(skillVo->cd));
    // One repeating timer serves the cooldowns of all listed skills, so a later cast does not add
    // another while the handle is set.
    if (skillCDTimer == 0)
        skillCDTimer = TimerHandle::AddTimer(CdStep, [this] { TickCooldowns(); });
}

// Lowers each running cooldown by one step and stops at 0. The coolingdown flag stays set;
// CheckCastSkill judges by cd alone.
void SkillManager::TickCooldowns() {
    for (const auto& skill : skillVos)
        if (skill->coolingdown) skill->cd = std::max(0.0f, skill->cd - CdStep);
}

void SkillManager::CleanupSkillFxs() {
    if (skillFxStore) {
        skillFxStore->StopFx(gameObject());
        // Effects may sit on targets or on a separate spell slot, so stopping those of this object
        // is not enough and the recorded ids are stopped too.
        for (int instanceId : fxInstanceIds) skillFxStore->StopFx(instanceId);
    }
    fxInstanceIds.clear();
}

// Ends everything the casts started and forgets the skills.
void SkillManager::Cleanup() {
    Log("SkillManager Cleanup");
    CleanupSkillFxs();
    // Other holders may share these records, so the kept row is dropped on the record itself; its
    // next SkillConfig call looks the row up again.
    for (const auto& skill : skillVos) skill->SetSkillConfig(nullptr);
    skillVos.clear();
    // PlayImpact tests this pointer before each target and gives up when a hit has led here.
    skillVo = nullptr;
    StopTimedWork();
    // A cast cut short here never reaches its projectile phase, which would have released the flag.
    SkillCasting = false;
}

// The cooldown tick, the phases still to come and the projectiles still flying.
void SkillManager::StopTimedWork() {
    skillCDTimer.Remove();
    for (const auto& cast : casts_) {
        cast->phases->Kill();
        // The entry stays in the list for FreeCast, but it must not keep the skill record alive or
        // hold on to old targets.
        cast->skill = nullptr;
        cast->targets.clear();
    }
    for (RelativeMove& move : moves_) move.Kill();
}

// Returns the id unchanged so that a PlayFx call can be wrapped and its result still used.
int SkillManager::Record(int instanceId) {
    fxInstanceIds.push_back(instanceId);
    return instanceId;
}

// Leaves out targets whose unit is gone since they were chosen. The result is a shared buffer that
// the next call overwrites, so it must not be kept across phases.
const std::vector<AvatarUnitBase*>& SkillManager::PresentTargets() {
    present_.clear();
    for (const auto& target : targetUnits)
        if (AvatarUnitBase* unit = target.Get()) present_.push_back(unit);
    return present_;
}

}  // namespace game
