#pragma once
#include "battle/command/CombatAction.h"
#include "platform/async/Task.h"

namespace game {

class ActorController;

// One normal attack of the caster: its attack clip plays, and at the clip's hit event every
// target takes the caster's attack and shows the caster's hit effect; stars that both sides armed
// clash first, the monster side getting dizzy.
class AttackAction : public CombatAction {
public:
    using CombatAction::CombatAction;

    platform::Weak<ActorController> Caster;

    void Apply() override { ApplyAsync().Forget(); }
    // Ends at once for a dead or vanished caster; otherwise waits for the clip to end or stop.
    platform::Task<void> ApplyAsync();
    void ApplyPrepare();
    void ApplyPost();
    void OnAttackEnd();
    void OnHit();
};

}  // namespace game
