#pragma once
#include <memory>

#include "battle/command/Command.h"
#include "platform/scene/Component.h"

namespace game {

class CombatTargetAssigner;

// A command of one combatant against its targets. Each kind holds its caster weakly: a command
// left on the stack after its actor is gone does nothing.
class CombatAction : public Command {
public:
    using Command::Command;

    std::shared_ptr<game::CombatTargetAssigner> CombatTargetAssigner;
};

}  // namespace game
