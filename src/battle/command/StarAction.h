#pragma once
#include "battle/command/Command.h"
#include "platform/scene/Component.h"

namespace game {

class ActorController;

// The star-power command. The processor applies it as a plain command (its three callbacks);
// ApplyStar, reached only through the star command itself, spends the caster's stars on a one-hit
// multiplier and runs a short hit-stop on real time.
class StarAction : public Command {
public:
    using Command::Command;

    platform::Weak<ActorController> Caster;
    float PostDelayTime = 2;
    int CostStar = 0;

    static constexpr float HitStopScale = 0.8f;
    static constexpr float HitStopSeconds = 0.2f;

    void ApplyStar();
    void ApplyPrepare() { InvokeIfSet(OnActionPrepare); }
    void ApplyPost() { InvokeIfSet(OnActionPost); }
};

}  // namespace game
