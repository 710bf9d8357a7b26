/*
 * Turns a buff row into changes on units and takes those changes back. ProcessBuff picks the
 * targets of each effect, ProcessBuffAffect records the application on the target's agent, and the
 * effect type then decides between one application and a repeating timer. Both ways end in
 * ProcessBuffTypeParams, which sends health codes to the unit and the other codes to the record's
 * attribute block. The undo, RemoveBuffTypeParamsImpact, runs the same pairs through the same
 * helper with the opposite sign, so a change to one direction must be matched in the other.
 */
#include "combat/buff/BuffManager.h"

#include <algorithm>
#include <climits>

#include "combat/DamageInfo.h"
#include "combat/EnumNames.h"
#include "combat/ability/AvatarUnitBase.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/buff/BlockAttr.h"
#include "combat/buff/BuffConsts.h"
#include "combat/ports/CombatController.h"
#include "combat/ports/FxStore.h"
#include "config/ConfigManager.h"
#include "framework/core/Port.h"
#include "framework/core/RecyclingAllocator.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"
#include "platform/scene/SceneObject.h"

namespace game {

namespace {

std::string UnitName(AvatarUnitBase* unit) {
    return unit && unit->gameObject() ? unit->gameObject()->Name() : std::string();
}

// Buff and Hot add; Debuff, Dot and any other type subtract.
int ApplySign(int type) { return type == BuffConsts::Buff || type == BuffConsts::Hot ? 1 : -1; }

bool IsPeriodic(int type) { return type == BuffConsts::Hot || type == BuffConsts::Dot; }

bool IsApplied(int type) { return type == BuffConsts::Buff || type == BuffConsts::Debuff || IsPeriodic(type); }

bool Contains(const std::vector<AvatarUnitBase*>& units, AvatarUnitBase* unit) {
    return std::find(units.begin(), units.end(), unit) != units.end();
}

// Keeps the order of the side and lists a unit once even if the side repeats it.
std::vector<AvatarUnitBase*> Without(const std::vector<AvatarUnitBase*>& side, const std::vector<AvatarUnitBase*>& excluded) {
    std::vector<AvatarUnitBase*> rest;
    for (AvatarUnitBase* unit : side)
        if (!Contains(excluded, unit) && !Contains(rest, unit)) rest.push_back(unit);
    return rest;
}

// The pairs of attribute codes and amounts to apply; a short amount list is bad data and only its
// complete pairs count.
size_t PairCount(const BuffAffect& buffAffect) {
    if (buffAffect.BuffParams.size() < buffAffect.BuffTypes.size())
        GAME_LOG_ERROR("buff affect id: " + std::to_string(buffAffect.Id) +
                       " has fewer buff params than buff types");
    return std::min(buffAffect.BuffTypes.size(), buffAffect.BuffParams.size());
}

// The block attributes that a change and its undo share: integers by the amount truncated toward
// zero, the others by the amount. False for codes they do not reach.
bool ChangeBlockAttr(AvatarBaseVo& block, AttrType code, float amount, int sign) {
    if (BlockAttr::IsInt(code)) {
        // The amount is truncated before the sign is applied, so a change and its undo cancel
        // exactly: 2.7 subtracts 2 and later adds 2 back.
        BlockAttr::SetInt(block, code, BlockAttr::GetInt(block, code) + sign * static_cast<int>(amount));
        return true;
    }
    if (BlockAttr::IsFloat(code)) {
        BlockAttr::SetFloat(block, code, BlockAttr::GetFloat(block, code) + static_cast<float>(sign) * amount);
        return true;
    }
    return false;
}

}  // namespace

void BuffManager::AddBuff(int buffId, int buffLv, AvatarUnitBase* casterUnit) {
    auto buff = GetBuff(buffId, buffLv);
    // The log needs the id and level, which are known only here; the row overload ignores a null
    // row silently in ProcessBuff.
    if (!buff) {
        GAME_LOG_ERROR("AddBuff no buff row, id: " + std::to_string(buffId) +
                       " lv: " + std::to_string(buffLv));
        return;
    }
    AddBuff(buff, casterUnit);
}

void BuffManager::AddBuff(const RowPtr<Buff>& buff, AvatarUnitBase* casterUnit) { ProcessBuff(buff, casterUnit); }

void BuffManager::ClearAllTimers() { timers.clear(); }

void BuffManager::RemoveUnitBuffs(AvatarUnitBase* unit, bool justRemoveHasDuration) {
    auto agent = GetBuffImpactAgent(unit);
    if (!agent) return;
    auto& list = agent->buffDynamics;
    // Walking from the back keeps the indexes still to be visited valid while entries are erased.
    // The index is tested again on each step because the list may have become shorter since.
    for (size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;
        // A shared copy, so the record stays alive after its entry is erased.
        auto record = list[i];
        if (justRemoveHasDuration) {
            // Permanent records stay, together with their changes, when only timed ones are to go.
            if (record->buff->Duration <= 0) continue;
            BuffImpactAgent::StopCountdown(*record);
        }
        // Without the flag no countdown is stopped here. A timed record's countdown then finds its
        // entry gone at the next step and stops itself, so the change is not undone twice.
        RemoveBuffTypeParamsImpact(unit, *record);
        agent->RemoveEntry(record);
    }
}

void BuffManager::RemoveBuffTypeParamsImpact(AvatarUnitBase* unit, const BuffDynamic& buffDynamic) {
    const BuffAffect& buffAffect = *buffDynamic.buffAffect;
    GAME_LOG("RemoveBuffTypeParamsImpact unit: " + UnitName(unit) + " buffId: " +
             std::to_string(buffDynamic.buff->Id) + " buffAffectId: " + std::to_string(buffAffect.Id));
    // An effect type that is never applied has nothing to take back.
    if (!buffDynamic.block || !IsApplied(buffAffect.Type)) return;
    // A debuff of 30 was applied as -30, so its undo adds 30.
    const int sign = -ApplySign(buffAffect.Type);
    const size_t count = PairCount(buffAffect);
    for (size_t i = 0; i < count; ++i)
        ChangeBlockAttr(*buffDynamic.block, static_cast<AttrType>(buffAffect.BuffTypes[i]), buffAffect.BuffParams[i], sign);
}

void BuffManager::SetFxStore(std::shared_ptr<FxStore> fxStore) { buffFxStore = std::move(fxStore); }

BuffImpactAgentPtr BuffManager::GetBuffImpactAgent(AvatarUnitBase* acceptorUnit) const {
    auto it = std::find_if(buffAgents.begin(), buffAgents.end(),
                           [&](const BuffImpactAgentPtr& agent) { return agent->acceptor.Get() == acceptorUnit; });
    return it == buffAgents.end() ? nullptr : *it;
}

RowPtr<Buff> BuffManager::GetBuff(int id, int lv) const { return ConfigManager::Instance().tables->TbBuff().Get(id, lv); }

void BuffManager::RemoveBuff(int buffId, int buffLv, AvatarUnitBase* acceptorUnit) {
    RemoveBuff(GetBuff(buffId, buffLv), acceptorUnit);
}

void BuffManager::RemoveBuff(const RowPtr<Buff>&, AvatarUnitBase* acceptorUnit) {
    if (auto agent = GetBuffImpactAgent(acceptorUnit)) std::erase(buffAgents, agent);
}

void BuffManager::ProcessBuff(const RowPtr<Buff>& buff, AvatarUnitBase* casterUnit) {
    if (!buff || !casterUnit || !casterUnit->CombatUnitVo()) return;
    auto& battle = Port<CombatController>::Get();
    // Both sides are copied once before any effect runs, so a unit killed by the first effect is
    // still in the lists for the next one. ProcessBuffAffect skips it there by its dead check.
    const std::vector<AvatarUnitBase*> left = battle.GetLeftAliveAvatarUnits();
    const std::vector<AvatarUnitBase*> right = battle.GetRightAliveAvatarUnits();
    std::vector<AvatarUnitBase*> casterTargets;
    // Without an assigner the target list stays empty, and the codes that pick the caster's
    // targets then reach nobody. Targets that are not avatar units are left out.
    if (casterUnit->CombatTargetAssigner)
        for (ICombatUnit* target : casterUnit->CombatTargetAssigner->Targets)
            if (AvatarUnitBase* unit = target ? target->AsAvatarUnit() : nullptr) casterTargets.push_back(unit);
    // Effects run in row order, and each one reaches all of its targets before the next starts.
    for (const auto& buffAffect : buff->BuffAffects)
        for (AvatarUnitBase* unit : ChooseTargets(buffAffect->Target, casterUnit, left, right, casterTargets))
            ProcessBuffAffect(buff, buffAffect, unit);
}

std::vector<AvatarUnitBase*> BuffManager::ChooseTargets(int target, AvatarUnitBase* casterUnit, const std::vector<AvatarUnitBase*>& left,
                                              const std::vector<AvatarUnitBase*>& right,
                                              const std::vector<AvatarUnitBase*>& casterTargets) const {
    // The self set of the caster's own side is the caster; that of the other side its targets.
    const bool monster = casterUnit->CombatUnitVo()->IsMonster;
    // A named vector, because the two references below may bind to it and must stay valid until
    // the result is copied out.
    const std::vector<AvatarUnitBase*> caster{casterUnit};
    // The codes name fixed sides, so for a monster caster code 11 gives the units it is targeting
    // and code 21 gives the monster itself. For a hero caster it is the other way round.
    const std::vector<AvatarUnitBase*>& leftSelf = monster ? casterTargets : caster;
    const std::vector<AvatarUnitBase*>& rightSelf = monster ? caster : casterTargets;
    switch (target) {
        case BuffConsts::OurAll:
            return left;
        case BuffConsts::OurSelf:
            return leftSelf;
        case BuffConsts::OurOther:
            // The left side minus its self set: a hero caster gets its allies, a monster caster
            // gets the heroes it is not targeting.
            return Without(left, leftSelf);
        case BuffConsts::EnemyAll:
            return right;
        case BuffConsts::EnemySelf:
            return rightSelf;
        case BuffConsts::EnemyOther:
            return Without(right, rightSelf);
        // An unknown code gives no targets, so the effect is skipped without a log line.
        default:
            return {};
    }
}

void BuffManager::ProcessBuffAffect(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect, AvatarUnitBase* unit) {
    if (!unit || !unit->CombatUnitVo() || unit->CombatUnitVo()->IsDead()) return;
    auto agent = GetBuffImpactAgent(unit);
    // Must be created through make_shared, since AddBuffDynamic calls shared_from_this for a timed
    // buff.
    if (!agent) agent = std::make_shared<BuffImpactAgent>(unit);
    if (agent->CheckBuffAffectCountLimit(buff, buffAffect)) {
        GAME_LOG("buff层数已满, buff id: " + std::to_string(buff->Id) +
                 " buffAffect id: " + std::to_string(buffAffect->Id) + " unit name: " + UnitName(unit));
        return;
    }
    // The record is made before the effect type is looked at, so a type that is never applied
    // still takes a stack. Its undo is skipped by the IsApplied check.
    auto record = agent->AddBuffDynamic(buff, buffAffect);
    // There is no record when a timed buff is at its limit, and no block when the unit had none to
    // change; nothing is applied in either case.
    if (!record || !record->block) return;
    const int type = buffAffect->Type;
    if (type == BuffConsts::Buff || type == BuffConsts::Debuff) {
        ProcessBuffTypeParams(*buffAffect, unit, *record->block);
    } else if (IsPeriodic(type)) {
        // StartPeriodicTimer divides by the interval, so 0 must not get through.
        if (buffAffect->Interval > 0) {
            StartPeriodicTimer(buff, buffAffect, unit, agent, record);
        } else {
            GAME_LOG_ERROR("hot, dot interval must be above 0, applied once. buffid: " +
                           std::to_string(buff->Id) + " buffAffect id: " + std::to_string(buffAffect->Id));
            ProcessBuffTypeParams(*buffAffect, unit, *record->block);
        }
    }
}

void BuffManager::StartPeriodicTimer(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect, AvatarUnitBase* unit,
                                     const BuffImpactAgentPtr& agent, const BuffDynamicPtr& record) {
    // A duration shorter than one interval, or none, ticks until the timers are cleared.
    const float ratio = buff->Duration / buffAffect->Interval;
    // Only whole intervals count: a duration of 5 with an interval of 2 gives 2.5 and so 2 ticks,
    // while a duration of 1 gives 0. The upper clamp is needed because converting a float beyond
    // the int range is undefined.
    const int ticks = ratio >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(std::max(ratio, 0.0f));
    platform::Weak<AvatarUnitBase> acceptor(unit);
    // The completion callback has to know its own timer, whose handle exists only after AddTimer
    // returns. It therefore shares this int, which is filled in at the end.
    auto id = std::make_shared<int>(0);
    auto tick = [buff, buffAffect, acceptor, record] {
        // The unit is held weakly and may be null by now; effects and health changes are then
        // skipped. The block is kept alive by the record, so writing to it stays valid.
        Instance().ProcessBuffTypeParams(*buffAffect, acceptor.Get(), *record->block);
        GAME_LOG("hot, dot定时器。。。buffid: " + std::to_string(buff->Id) +
                 " buffAffect id: " + std::to_string(buffAffect->Id));
    };
    auto complete = [buff, buffAffect, agent, id] {
        // Takes the first entry of the pair off the list. If that entry's countdown is still
        // running, it stops at its next step without an undo.
        agent->RemoveBuffDynamic(buff, buffAffect);
        GAME_LOG("hot,dot buff定时完成，清理buff" + std::to_string(buff->Id) +
                 " buffAffect id: " + std::to_string(buffAffect->Id));
        // Removes the finished timer's handle, so the list holds running timers only.
        std::erase(Instance().timers, *id);
    };
    timers.push_back(TimerHandle::AddTimer(buffAffect->Interval, ticks, tick, complete));
    *id = timers.back();
}

void BuffManager::ProcessBuffTypeParams(const BuffAffect& buffAffect, AvatarUnitBase* unit, AvatarBaseVo& block) {
    // Plays once per application, so a periodic effect shows it again on every tick.
    PlayImpactFx(buffAffect, unit);
    const int sign = ApplySign(buffAffect.Type);
    const size_t count = PairCount(buffAffect);
    for (size_t i = 0; i < count; ++i) {
        const auto code = static_cast<AttrType>(buffAffect.BuffTypes[i]);
        const float amount = buffAffect.BuffParams[i];
        GAME_LOG("ProcessBuffTypeParams, type:" + AttrTypeName(code) + " value: " + platform::ToText(amount) +
                 " sign name: " + UnitName(unit));
        // Health goes through the unit and anger through its own setter; the remaining codes share
        // ChangeBlockAttr with the undo.
        switch (code) {
            case AttrType::HP:
                ChangeHealth(unit, amount * static_cast<float>(sign), sign);
                break;
            case AttrType::HpPercent:
                // The amount is a fraction of maximum health: 0.1 on a unit with 2000 gives 200
                // for a heal and -200 for a damaging effect.
                if (unit && unit->CombatUnitVo())
                    ChangeHealth(unit,
                                 amount * static_cast<float>(unit->CombatUnitVo()->MaxHealth()) * static_cast<float>(sign),
                                 sign);
                break;
            case AttrType::Anger:
                // Truncated like the integer attributes: an amount of 15.8 moves anger by 15.
                block.SetCurrentAnger(block.CurrentAnger() + sign * static_cast<int>(amount));
                break;
            default:
                ChangeBlockAttr(block, code, amount, sign);
        }
    }
}

void BuffManager::PlayImpactFx(const BuffAffect& buffAffect, AvatarUnitBase* unit) {
    if (buffAffect.ImpactFxId <= 0 || !unit) return;
    // A missing store costs only the visual; the caller goes on to apply the attribute changes.
    if (!buffFxStore) {
        platform::LogWarning("BuffManager has no buff effect store");
        return;
    }
    buffFxStore->PlayFx(buffAffect.ImpactFxId, buffAffect.FxOffset, unit->gameObject());
}

// A heal for an adding effect, else a physical red hit from no source.
void BuffManager::ChangeHealth(AvatarUnitBase* unit, float amount, int sign) {
    if (!unit) return;
    // The sign picks the branch, not the amount, so an amount of 0 from an adding effect still
    // goes to Heal.
    if (sign > 0) {
        unit->Heal(amount);
        return;
    }
    unit->TakeDamage(MakeRecycled<DamageInfo>(DamageType::Physical, amount, DamageColor::Red), nullptr);
}

}  // namespace game
