#pragma once
#include "config/enums/GameEnums.h"
#include "framework/core/OwnedTimers.h"
#include "framework/core/TimerHandle.h"

namespace platform {
class Component;
}

namespace game {

// The throttles on the reaction damage a combatant takes: a superload or burning hit blocks the
// next ones of its kind for a while; each blossom kind lets two hits through per 0.5 s window,
// counted down in 0.1 s steps by one repeating timer, which goes with the throttle. The block
// timers go with the throttle too, and do nothing once the host component is gone.
class ReactionDamageThrottle {
public:
    bool IsSuperloadTookDamageCDing = false;
    bool IsBurningTookDamageCDing = false;
    int BlossomTookDamageCount = 0;
    float BlossomTookDamageDuration = WindowDuration;
    int BlossomTookDamageCount1 = 0;
    float BlossomTookDamageDuration1 = WindowDuration;
    int BlossomTookDamageCount2 = 0;
    float BlossomTookDamageDuration2 = WindowDuration;
    // The repeating window timer's id, 0 while none runs.
    TimerHandle timer;

    static constexpr float WindowDuration = 0.5f;
    static constexpr float WindowStep = 0.1f;
    static constexpr float SuperloadBlock = 0.5f;
    static constexpr float BurningBlock = 0.1f;

    explicit ReactionDamageThrottle(platform::Component& host) : host_(host) {}

    // Whether a hit of that reaction gets through; one that does is recorded.
    bool PassThrottle(ReactionType reactionType);
    void RecordSuperloadTookDamage();
    void RecordBurningloadTookDamage();
    void RecordBlossomTookDamage();
    void RecordSuperBlossomTookDamage();
    void RecordBurningBlossomTookDamage();
    // Starts the window timer unless it runs.
    void CheckTimer();
    // One window step for the three blossom kinds.
    void ProcessInTimer();
    // Every throttle open again and the window timer removed. Block timers already started still
    // fire once, on the cleared state.
    void ResetThrottles();

private:
    // A one-shot timer that clears `flag` unless the host is gone by then.
    void ClearAfter(float seconds, bool ReactionDamageThrottle::*flag);

    platform::Component& host_;
    OwnedTimers blockTimers_;
};

}  // namespace game
