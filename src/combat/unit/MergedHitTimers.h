#pragma once
#include "combat/DamageInfo.h"
#include "platform/scene/Component.h"

namespace game {

class Unit;

// The timers that show the numbers of merged hits, Unit::MergeDelay after each hit. Hits of one pass
// (HitPass) that come one after another, with no other timer started between them, share one timer:
// their own timers would have followed each other in the service and fired on the same frame, so
// the shared one fires them in the same order on that frame, at the same place among the other
// timers. Other hits get a timer each.
class MergedHitTimers {
public:
    // One merged hit: the entry it was added to, on the unit that took it.
    struct Hit {
        platform::Weak<Unit> unit;
        DamageInfoPtr entry;
        ICombatUnit* source = nullptr;
        // The source counts while its host lives (a combatant is its own host).
        platform::Weak<platform::Component> sourceHost;
        bool defeated = false;
    };

    // Fires `hit` through Unit::FireMergedHit after Unit::MergeDelay.
    static void Start(Hit hit);
};

}  // namespace game
