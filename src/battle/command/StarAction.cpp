#include "battle/command/StarAction.h"

#include "battle/actor/ActorController.h"
#include "combat/unit/Unit.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"

namespace game {

// The hit-stop's intervals run on real time: at time scale 0 a scaled interval would never end.
void StarAction::ApplyStar() {
    ApplyPrepare();
    ActorController* caster = Caster.Get();
    if (caster && caster->GetUnit()) caster->GetUnit()->AddStarBuff(CostStar);
    platform::Time::SetTimeScale(0);
    platform::Scheduler::After(platform::Time::DeltaTime(), true, [] {
        platform::Time::SetTimeScale(HitStopScale);
        platform::Scheduler::After(HitStopSeconds, true, [] { platform::Time::SetTimeScale(1); });
    });
    ApplyPost();
}

}  // namespace game
