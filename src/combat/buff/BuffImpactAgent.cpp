/*
 * Keeps the list of buff records on one unit and runs a countdown for each timed one.
 * AddBuffDynamic appends a record with a count of 1 and, when the duration is above 0, starts a
 * repeating timer that calls CountDown. The lookups and counts scan that list and compare row ids,
 * not row pointers. Being listed decides how a record ends: CountDown undoes the change through
 * BuffManager only while the record is still in the list, so one taken off beforehand expires
 * without an undo.
 */
#include "combat/buff/BuffImpactAgent.h"

#include <algorithm>
#include <cmath>

#include "combat/ability/AvatarUnitBase.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/buff/BuffConsts.h"
#include "combat/buff/BuffManager.h"
#include "framework/core/TimerHandle.h"
#include "platform/core/Log.h"

namespace game {

namespace {

// Durations closer to 0 than this count as permanent in the limit test.
constexpr float DurationTolerance = 1e-6f;

bool Matches(const BuffDynamicPtr& record, int buffId, int buffAffectId) {
    return record->buff->Id == buffId && record->buffAffect->Id == buffAffectId;
}

}  // namespace

BuffImpactAgent::BuffImpactAgent(AvatarUnitBase* acceptorUnit) : acceptor(acceptorUnit) {}

BuffDynamicPtr BuffImpactAgent::GetBuffDynamic(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect) const {
    auto it = std::find_if(buffDynamics.begin(), buffDynamics.end(),
                           [&](const BuffDynamicPtr& r) { return Matches(r, buff->Id, buffAffect->Id); });
    return it == buffDynamics.end() ? nullptr : *it;
}

BuffDynamicPtr BuffImpactAgent::GetBuffDynamic(const RowPtr<Buff>& buff) const {
    auto it = std::find_if(buffDynamics.begin(), buffDynamics.end(),
                           [&](const BuffDynamicPtr& r) { return r->buff->Id == buff->Id; });
    return it == buffDynamics.end() ? nullptr : *it;
}

int BuffImpactAgent::GetBuffCountWhenBuffHasDuration(int buffId, int buffAffectId) const {
    return static_cast<int>(std::count_if(buffDynamics.begin(), buffDynamics.end(),
                                          [&](const BuffDynamicPtr& r) { return Matches(r, buffId, buffAffectId); }));
}

int BuffImpactAgent::GetBuffCount(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect) const {
    auto record = GetBuffDynamic(buff, buffAffect);
    if (!record) return 0;
    return buff->Duration > 0 ? GetBuffCountWhenBuffHasDuration(buff->Id, buffAffect->Id) : record->buffCount;
}

bool BuffImpactAgent::CheckBuffAffectCountLimit(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect) const {
    // A limit of 0 or less means no limit.
    if (buff->CountLimit <= 0) return false;
    // Timed buffs leave here because AddBuffDynamic applies their limit by counting entries.
    if (std::fabs(buff->Duration) > DurationTolerance) return false;
    return GetBuffCount(buff, buffAffect) >= buff->CountLimit;
}

BuffDynamicPtr BuffImpactAgent::AddBuffDynamic(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect) {
    const bool timed = buff->Duration > 0;
    // With a limit of 3 and three running entries of the pair, the fourth application is refused
    // before anything is created, so callers must handle nullptr. The running entries keep their
    // own remaining time; nothing is refreshed.
    if (timed && buff->CountLimit > 0 && GetBuffCountWhenBuffHasDuration(buff->Id, buffAffect->Id) >= buff->CountLimit)
        return nullptr;
    auto record = std::make_shared<BuffDynamic>();
    record->buff = buff;
    record->buffAffect = buffAffect;
    record->remainingTime = buff->Duration;
    record->buffCount = 1;
    if (AvatarUnitBase* unit = acceptor.Get(); unit && unit->CombatUnitVo()) record->block = unit->CombatUnitVo()->ExtraAttrVo;
    buffDynamics.push_back(record);
    if (timed) {
        // The callback shares ownership of the agent and the record, so both outlive any other
        // owner while the timer holds it. shared_from_this throws std::bad_weak_ptr unless a
        // shared_ptr already owns the agent, so an agent must not be built on the stack.
        auto self = shared_from_this();
        record->buffTimer =
            TimerHandle::AddTimer(BuffConsts::BuffUpdateInterval, [self, record] { self->CountDown(record); });
    }
    return record;
}

void BuffImpactAgent::CountDown(const BuffDynamicPtr& record) {
    if (record->buffTimer == 0) return;
    // A record taken off the list (and its change with it) ends its countdown without an undo.
    if (std::find(buffDynamics.begin(), buffDynamics.end(), record) == buffDynamics.end()) {
        StopCountdown(*record);
        return;
    }
    // Time is taken off in fixed steps, not measured: a duration of 0.5 ends after about five
    // calls, and float rounding can add one more.
    record->remainingTime -= BuffConsts::BuffUpdateInterval;
    if (record->remainingTime > 0) return;
    record->remainingTime = 0;
    --record->buffCount;
    // The entry leaves the list before the change is undone, so a stack count taken during the
    // undo no longer includes it.
    RemoveEntry(record);
    StopCountdown(*record);
    BuffManager::Instance().RemoveBuffTypeParamsImpact(acceptor.Get(), *record);
    GAME_LOG("buff时间结束了 buffid: " + std::to_string(record->buff->Id) +
             " buffaffect id: " + std::to_string(record->buffAffect->Id));
}

void BuffImpactAgent::StopCountdown(BuffDynamic& record) { record.buffTimer.Remove(); }

void BuffImpactAgent::RemoveEntry(const BuffDynamicPtr& record) {
    auto it = std::find(buffDynamics.begin(), buffDynamics.end(), record);
    if (it != buffDynamics.end()) buffDynamics.erase(it);
}

void BuffImpactAgent::RemoveBuffDynamic(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect) {
    if (auto record = GetBuffDynamic(buff, buffAffect)) RemoveEntry(record);
}

void BuffImpactAgent::RemoveBuffDynamic(const RowPtr<Buff>& buff) {
    if (auto record = GetBuffDynamic(buff)) RemoveEntry(record);
}

}  // namespace game
