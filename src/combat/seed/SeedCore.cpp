/*
 * Runs a planted seed from its countdown to its burst and back to the pool. StartTimer sets up a
 * repeating tick that ends in BlossomBomb, while Reaction can end the life earlier through Burst.
 * Both ways deal damage and play the effect first and then go through CleanupAndDestroy, which
 * clears the caster and position data those steps read.
 */
#include "combat/seed/SeedCore.h"

#include <nlohmann/json.hpp>

#include "combat/DamageInfo.h"
#include "combat/FxManager.h"
#include "combat/ability/AvatarUnitBase.h"
#include "combat/element/ReactionText.h"
#include "combat/ports/AnimationActionController.h"
#include "combat/ports/CombatFloatTips.h"
#include "config/FxConsts.h"
#include "framework/core/Port.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace game {

void SeedCore::Awake() {
    remainingTime = duration;
}

void SeedCore::OnDestroy() {
    StopTimer();
}

void SeedCore::Configure(const nlohmann::json& settings) {
    duration = settings.value("duration", duration);
    remainingTime = duration;
}

void SeedCore::StartTimer() {
    remainingTime = duration;
    // A restart must drop the earlier timer, or two ticks would count the same life down.
    StopTimer();
    // The timer can outlive the seed, so the tick holds a weak handle and does nothing once the
    // seed is gone.
    platform::Weak<SeedCore> self(this);
    timer = TimerHandle::AddTimer(timerInterval, [self] {
        if (SeedCore* seed = self.Get()) seed->Tick();
    });
}

void SeedCore::Tick() {
    // A paused seed keeps its timer running but loses no life.
    if (isPaused) return;
    remainingTime -= timerInterval;
    // Life is counted in whole ticks: a duration of 6 bursts on the sixth unpaused tick, and 2.5
    // on the third, when the rest falls to -0.5.
    if (remainingTime > 0) return;
    StopTimer();
    BlossomBomb(true);
}

void SeedCore::StopTimer() { timer.Remove(); }

AvatarUnitBase* SeedCore::CasterUnit() const {
    auto* caster = Caster.Get();
    return caster ? caster->AvatarUnit : nullptr;
}

void SeedCore::CastDamage(ReactionType reactionType, ElementalType elementalType, float multiplier) const {
    if (AvatarUnitBase* caster = CasterUnit())
        caster->CastDamage(reactionType, DamageColor::Red, elementalType, multiplier,
                           TargettedActionTargetType::EnemyAll);
}

// The burst effects play under the combat stage, which holds the seed, at the seed's place on it.
void SeedCore::PlayBurstFx(int fxId) const {
    FxStore* store = FxManager::Instance().FxConfig.skillFxStore.get();
    if (!store) return;
    platform::Vector3 place = gameObject()->localPosition;
    // The height is fixed, whatever the seed's own height is.
    place.y = 0.5f;
    store->PlayFx(fxId, place, gameObject()->Parent());
}

void SeedCore::BlossomBomb(bool castDamage) {
    platform::Log("BlossomBomb");
    if (castDamage) CastDamage(ReactionType::Blossom, ElementalType::Grass, 4.0f);
    PlayBurstFx(FxConsts::BlossomFxId);
    CleanupAndDestroy(0);
}

// Other elements leave the seed as it is, still counting down.
void SeedCore::Reaction(const AttachmentDataPtr& triggerData) {
    if (triggerData->elementalType == ElementalType::Fire) {
        platform::Log("烈绽放");
        Burst(ReactionType::BurningBlossom, triggerData);
    } else if (triggerData->elementalType == ElementalType::Thunder) {
        platform::Log("超绽放");
        Burst(ReactionType::SuperBlossom, triggerData);
    }
}

void SeedCore::Burst(ReactionType reactionType, const AttachmentDataPtr& triggerData) {
    bool super = reactionType == ReactionType::SuperBlossom;
    if (auto* tips = Port<CombatFloatTips>::Installed())
        tips->SpawnAndShow(gameObject()->Position(), ReactionText(reactionType), ReactionColor(reactionType));
    CastDamage(reactionType, triggerData->elementalType, 6.0f);
    PlayBurstFx(super ? FxConsts::SuperBlossomFxId : FxConsts::BurningBlossomFxId);
    // The caster's follow-up has to come before the clean-up, which clears Caster and would make
    // CasterUnit return null.
    if (AvatarUnitBase* caster = CasterUnit()) caster->ProcessReactionAmplify(reactionType);
    CleanupAndDestroy(0);
}

void SeedCore::CleanupAndDestroy(float despawnDelay0) {
    StopTimer();
    isPaused = false;
    remainingTime = 0;
    affectSeat = 0;
    Caster = nullptr;
    if (DespawnCallback) {
        // The callback is moved out and the field emptied before the call, so a clean-up started
        // from inside the callback cannot run it a second time.
        auto callback = std::move(DespawnCallback);
        DespawnCallback = nullptr;
        callback();
    }
    DelayedDestroy(despawnDelay0);
}

// Back to the pool: the object is deactivated, so the battle's pool can hand it out again.
void SeedCore::DelayedDestroy(float delay) {
    if (delay <= 0) {
        gameObject()->SetActive(false);
        return;
    }
    platform::Weak<SeedCore> self(this);
    timers_.Once(delay, [self] {
        if (SeedCore* seed = self.Get()) seed->gameObject()->SetActive(false);
    });
}

void SeedCore::Reset() {
    isPaused = false;
    affectSeat = 0;
    remainingTime = duration;
    timer.Release();
}

}  // namespace game
