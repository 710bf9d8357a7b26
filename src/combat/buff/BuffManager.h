#pragma once
#include <memory>
#include <vector>

#include "combat/buff/BuffDynamic.h"
#include "combat/buff/BuffImpactAgent.h"
#include "config/enums/GameEnums.h"
#include "config/tables/SkillRows.h"
#include "framework/core/Singleton.h"
#include "framework/core/TimerHandle.h"

namespace game {

class AvatarBaseVo;
class FxStore;
class AvatarUnitBase;

// Applies buffs during a fight: chooses each effect's targets by its side code, changes attributes
// on the targets' extra blocks, heals or damages them, repeats heal- and damage-over-time effects
// on a timer, and takes timed changes back when their duration runs out.
class BuffManager : public Singleton<BuffManager> {
public:
    std::shared_ptr<FxStore> buffFxStore;
    std::vector<BuffImpactAgentPtr> buffAgents;
    // Running periodic timers of heal- and damage-over-time effects, in start order.
    std::vector<TimerHandle> timers;

    // Applies the buff (id, level) of the buff table for the caster; a missing row is logged.
    void AddBuff(int buffId, int buffLv, AvatarUnitBase* casterUnit);
    void AddBuff(const RowPtr<Buff>& buff, AvatarUnitBase* casterUnit);
    // Stops every periodic timer; record countdowns go on.
    void ClearAllTimers();
    // Takes back and drops the records of the unit's agent; with justRemoveHasDuration only the
    // timed ones, whose countdowns are stopped.
    void RemoveUnitBuffs(AvatarUnitBase* unit, bool justRemoveHasDuration);
    // Takes the record's attribute changes back from the block it changed.
    void RemoveBuffTypeParamsImpact(AvatarUnitBase* unit, const BuffDynamic& buffDynamic);
    void SetFxStore(std::shared_ptr<FxStore> fxStore);
    BuffImpactAgentPtr GetBuffImpactAgent(AvatarUnitBase* acceptorUnit) const;
    RowPtr<Buff> GetBuff(int id, int lv) const;
    void RemoveBuff(int buffId, int buffLv, AvatarUnitBase* acceptorUnit);
    void RemoveBuff(const RowPtr<Buff>& buff, AvatarUnitBase* acceptorUnit);

    // Chooses the targets of each effect and applies it to each of them.
    void ProcessBuff(const RowPtr<Buff>& buff, AvatarUnitBase* casterUnit);
    // Applies one effect to one unit; dead units are skipped.
    void ProcessBuffAffect(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect, AvatarUnitBase* unit);
    // One application of the effect's attribute changes: the effect shows on the unit, health
    // codes heal or damage it, the others change `block`.
    void ProcessBuffTypeParams(const BuffAffect& buffAffect, AvatarUnitBase* unit, AvatarBaseVo& block);

private:
    friend class Singleton<BuffManager>;
    BuffManager() = default;

    std::vector<AvatarUnitBase*> ChooseTargets(int target, AvatarUnitBase* casterUnit, const std::vector<AvatarUnitBase*>& left,
                                     const std::vector<AvatarUnitBase*>& right, const std::vector<AvatarUnitBase*>& casterTargets) const;
    void StartPeriodicTimer(const RowPtr<Buff>& buff, const RowPtr<BuffAffect>& buffAffect, AvatarUnitBase* unit,
                            const BuffImpactAgentPtr& agent, const BuffDynamicPtr& record);
    void PlayImpactFx(const BuffAffect& buffAffect, AvatarUnitBase* unit);
    void ChangeHealth(AvatarUnitBase* unit, float amount, int sign);
};

}  // namespace game
