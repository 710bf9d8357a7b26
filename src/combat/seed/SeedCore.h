#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "combat/gauge/AttachmentData.h"
#include "framework/core/OwnedTimers.h"
#include "framework/core/TimerHandle.h"
#include "platform/scene/Component.h"

namespace game {

class AnimationActionController;
class AvatarUnitBase;

// A bloom seed planted by a blossom near a seat. It lives a few seconds and then bursts with
// grass reaction damage for its caster; fire or thunder landing at its seat bursts it at once as
// a burning or a super blossom. The battle spawns it, keeps it in the fight's list and takes it out
// through DespawnCallback.
class SeedCore : public platform::Component {
public:
    float duration = 6;
    static constexpr float despawnDelay = 0;
    float remainingTime = 0;
    static constexpr float timerInterval = 1;
    TimerHandle timer;
    bool isPaused = false;
    // Seeds are matched by this seat number alone, whichever side the combatant is on.
    int affectSeat = 0;
    platform::Weak<AnimationActionController> Caster;
    std::function<void()> DespawnCallback;

    void Awake() override;
    void OnDestroy() override;
    // Template key: duration.
    void Configure(const nlohmann::json& settings) override;

    // Starts the life: the full duration, counted down by a repeating one-second tick.
    void StartTimer();
    void SetTimerStatus(bool pause) { isPaused = pause; }
    // A gauge landed on a combatant at the seed's seat: fire and thunder burst it.
    void Reaction(const AttachmentDataPtr& triggerData);
    // The seed bursts: with damage at the end of its life or when displaced by a newer seed,
    // without at the battle's clean-up. The burst effect plays either way.
    void BlossomBomb(bool castDamage);
    // The seed leaves: timer stopped, fields cleared, the battle's callback run once, and the
    // object handed back to the pool after `despawnDelay0` seconds.
    void CleanupAndDestroy(float despawnDelay0);
    // Hands the object back to the pool after `delay` seconds.
    void DelayedDestroy(float delay);
    // Back to the defaults; the running timer, if any, is forgotten rather than removed.
    void Reset();

private:
    void Tick();
    // A burning or super blossom: text, damage for the caster, effect, the caster's passives.
    void Burst(ReactionType reactionType, const AttachmentDataPtr& triggerData);
    void CastDamage(ReactionType reactionType, ElementalType elementalType, float multiplier) const;
    void PlayBurstFx(int fxId) const;
    void StopTimer();
    AvatarUnitBase* CasterUnit() const;

    // The delayed return to the pool, removed with the seed.
    OwnedTimers timers_;
};

}  // namespace game
