/*
 * Switches a passive on and off with its caster's health. TakeEffect only starts a repeating
 * timer; each Poll then compares the health condition with the working status and calls the base
 * class to apply or take back the change when the two differ.
 */
#include "combat/passive/HealthSatisfyAmplify.h"

#include "combat/ability/AvatarUnitBase.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/ports/AnimationActionController.h"
#include "config/ConfigManager.h"
#include "framework/core/TimerHandle.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"

namespace game {

void HealthSatisfyAmplify::ConfigDynamic(int lv) {
    PassiveBase::ConfigDynamic(lv);
    // A level without a table row keeps the previous threshold.
    if (auto level = ConfigManager::Instance().tables->TbPassiveSkillLevel().Get(Id, lv)) ParamValue = level->ParamValue;
}

bool HealthSatisfyAmplify::IsSatisfied() {
    auto* actor = Caster.Get();
    AvatarUnitBase* unit = actor ? actor->AvatarUnit : nullptr;
    if (!unit || !unit->CombatUnitVo()) return false;
    const CombatUnitVo& record = *unit->CombatUnitVo();
    const int maxHealth = record.MaxHealth();
    if (maxHealth <= 0) return false;
    // Divided as floats to keep the fraction: 400 of 1000 gives 0.4, which satisfies a threshold
    // of 0.5 only when IsGE is false. A ratio equal to the threshold counts only for IsGE.
    const float ratio = static_cast<float>(record.Health) / static_cast<float>(maxHealth);
    return IsGE ? ratio >= ParamValue : ratio < ParamValue;
}

void HealthSatisfyAmplify::TakeEffect() {
    if (!Caster || timer != 0) return;
    auto self = std::static_pointer_cast<HealthSatisfyAmplify>(shared_from_this());
    // The callback owns the passive, so it stays alive until Cleanup removes the timer.
    timer = TimerHandle::AddTimer(PollInterval, [self] { self->Poll(); });
}

void HealthSatisfyAmplify::Poll() {
    const bool satisfied = IsSatisfied();
    auto statusText = [this] {
        return StatusName(AffectStatus) + " IsGE: " + platform::ToText(IsGE);
    };
    // Acting only on a difference stops each poll from adding another stack. Once a timed stack
    // has expired the passive is no longer Working, so a condition that still holds applies it
    // again.
    if (satisfied && !IsWorking()) {
        GAME_LOG("HealthSatisfyAmplify, TakeEffect before AffectStatus: " + statusText());
        PassiveBase::TakeEffect();
        GAME_LOG("HealthSatisfyAmplify, TakeEffect after AffectStatus: " + statusText());
    } else if (!satisfied && IsWorking()) {
        StopTakeEffect();
        GAME_LOG("HealthSatisfyAmplify, StopTakeEffect AffectStatus: " + statusText());
    }
}

void HealthSatisfyAmplify::Cleanup() {
    PassiveBase::Cleanup();
    // This timer is not in the base class's list, so the base clean-up does not reach it.
    timer.Remove();
}

}  // namespace game
