#pragma once
#include <memory>
#include <vector>

#include "battle/command/Command.h"
#include "framework/core/Singleton.h"

namespace game {

// The one command stack of the process (last in, first out), which the battle's fixed-step
// processor empties.
class CommandManager : public Singleton<CommandManager> {
public:
    using CommandStack = std::vector<std::shared_ptr<Command>>;

    static CommandStack& Commands();
    // A debug command named "AttackCommand".
    static const std::shared_ptr<Command>& AttackCommand();

    static void AddCommand(std::shared_ptr<Command> command);
    // AttackCommand when the key W went down this frame, otherwise nothing.
    static std::shared_ptr<Command> HandleInput();
    // Drops every command still waiting: a battle that stops must not leave work for the next.
    static void Clear();

private:
    friend class Singleton<CommandManager>;
    CommandManager() = default;
};

}  // namespace game
