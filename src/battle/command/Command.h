#pragma once
#include <functional>
#include <memory>
#include <string>

namespace game {

// A small unit of battle work: a prepare callback, a body and a post callback, applied in that
// order, each only when set.
class Command : public std::enable_shared_from_this<Command> {
public:
    using Action = std::function<void()>;

    Command() = default;
    explicit Command(std::string commandName) : _commandName(std::move(commandName)) {}
    Command(Action action, std::string commandName)
        : _commandName(std::move(commandName)), _command(std::move(action)) {}
    virtual ~Command() = default;

    void SetAction(Action action) { _command = std::move(action); }
    virtual std::string ToString() const { return _commandName; }
    virtual void Apply();

    Action OnActionPrepare;
    Action OnActionPost;

protected:
    static void InvokeIfSet(const Action& action) {
        if (action) action();
    }

    std::string _commandName;
    Action _command;
};

}  // namespace game
