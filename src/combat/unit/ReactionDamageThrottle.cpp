/*
 * Decides which reaction hits get through, by two means. Superload and burning each raise a flag
 * that a one-shot timer lowers again; the three blossom kinds each count their hits, and one
 * shared repeating timer sets the counts back. PassThrottle tests and records in the same call, so
 * it must be asked once per hit.
 */
#include "combat/unit/ReactionDamageThrottle.h"

#include <utility>

#include "platform/scene/Component.h"

namespace game {

bool ReactionDamageThrottle::PassThrottle(ReactionType reactionType) {
    constexpr int blossomHitsPerWindow = 2;
    switch (reactionType) {
        case ReactionType::Superload:
            // A refused hit is not recorded, so it does not lengthen the block: with a block of
            // 0.5 s, hits at 0, 0.3 and 0.6 s pass, fail and pass.
            if (IsSuperloadTookDamageCDing) return false;
            RecordSuperloadTookDamage();
            return true;
        case ReactionType::Burning:
            if (IsBurningTookDamageCDing) return false;
            RecordBurningloadTookDamage();
            return true;
        case ReactionType::Blossom:
            if (BlossomTookDamageCount >= blossomHitsPerWindow) return false;
            RecordBlossomTookDamage();
            return true;
        case ReactionType::SuperBlossom:
            if (BlossomTookDamageCount1 >= blossomHitsPerWindow) return false;
            RecordSuperBlossomTookDamage();
            return true;
        case ReactionType::BurningBlossom:
            if (BlossomTookDamageCount2 >= blossomHitsPerWindow) return false;
            RecordBurningBlossomTookDamage();
            return true;
        default:
            return true;
    }
}

void ReactionDamageThrottle::RecordSuperloadTookDamage() {
    IsSuperloadTookDamageCDing = true;
    ClearAfter(SuperloadBlock, &ReactionDamageThrottle::IsSuperloadTookDamageCDing);
}

void ReactionDamageThrottle::RecordBurningloadTookDamage() {
    IsBurningTookDamageCDing = true;
    ClearAfter(BurningBlock, &ReactionDamageThrottle::IsBurningTookDamageCDing);
}

void ReactionDamageThrottle::RecordBlossomTookDamage() {
    ++BlossomTookDamageCount;
    CheckTimer();
}

void ReactionDamageThrottle::RecordSuperBlossomTookDamage() {
    ++BlossomTookDamageCount1;
    CheckTimer();
}

void ReactionDamageThrottle::RecordBurningBlossomTookDamage() {
    ++BlossomTookDamageCount2;
    CheckTimer();
}

// The throttle lives inside its host component, so a live host means a live throttle.
void ReactionDamageThrottle::CheckTimer() {
    // The first blossom hit of whichever kind starts the timer for all three; it then keeps
    // running until it is removed, also while no hits come.
    if (timer != 0) return;
    platform::Weak<platform::Component> host(&host_);
    timer = TimerHandle::AddTimer(WindowStep, [host, this] {
        if (host.Get()) ProcessInTimer();
    });
}

void ReactionDamageThrottle::ClearAfter(float seconds, bool ReactionDamageThrottle::*flag) {
    platform::Weak<platform::Component> host(&host_);
    blockTimers_.Once(seconds, [host, this, flag] {
        if (host.Get()) this->*flag = false;
    });
}

void ReactionDamageThrottle::ProcessInTimer() {
    // The pairs hold pointers, so the loop writes to the members themselves. All three windows
    // advance on each step, whether their kind was hit or not. A window therefore starts with the
    // timer and not with a hit: two hits late in one window and two early in the next all pass.
    for (auto [count, duration] : {std::pair{&BlossomTookDamageCount, &BlossomTookDamageDuration},
                                   std::pair{&BlossomTookDamageCount1, &BlossomTookDamageDuration1},
                                   std::pair{&BlossomTookDamageCount2, &BlossomTookDamageDuration2}}) {
        *duration -= WindowStep;
        if (*duration <= 0) {
            *count = 0;
            *duration = WindowDuration;
        }
    }
}

void ReactionDamageThrottle::ResetThrottles() {
    IsSuperloadTookDamageCDing = false;
    IsBurningTookDamageCDing = false;
    BlossomTookDamageCount = BlossomTookDamageCount1 = BlossomTookDamageCount2 = 0;
    // The windows are refilled along with the counts, so the timer started by the next blossom hit
    // begins with full ones.
    BlossomTookDamageDuration = BlossomTookDamageDuration1 = BlossomTookDamageDuration2 = WindowDuration;
    timer.Remove();
}

}  // namespace game
