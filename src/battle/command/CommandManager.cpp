/*
 * Gives static access to one command stack, which callers push to, clear or drain through the
 * returned reference. HandleInput merely returns a command; putting it on the stack is left to its
 * caller.
 */
#include "battle/command/CommandManager.h"

#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/input/Input.h"

namespace game {

CommandManager::CommandStack& CommandManager::Commands() { return platform::RunValue<CommandManager, CommandStack>(); }

const std::shared_ptr<Command>& CommandManager::AttackCommand() {
    // Built on the first call and shared afterwards, so callbacks set on it stay for later uses.
    static const auto command = std::make_shared<Command>(
        [] { platform::Log("AttackCommand, caller:   accepter"); }, "AttackCommand");
    return command;
}

void CommandManager::AddCommand(std::shared_ptr<Command> command) { Commands().push_back(std::move(command)); }

std::shared_ptr<Command> CommandManager::HandleInput() {
    if (platform::Input::GetKeyDown(platform::KeyCode::W)) return AttackCommand();
    return nullptr;
}

void CommandManager::Clear() { Commands().clear(); }

}  // namespace game
