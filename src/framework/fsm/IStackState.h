#pragma once

namespace game {

// Why a stack state is entered or left: a push above or onto it, or a pop of it or above it.
enum class StackAction : int { Push = 0, Pop = 1 };

// A state of a stack machine. The top state is current; a push suspends it, a pop resumes it.
class IStackState {
public:
    virtual ~IStackState() = default;
    virtual void OnEnter(StackAction type) = 0;
    virtual void OnExit(StackAction type) = 0;
    virtual void OnUpdate(float deltaTime) = 0;
};

}  // namespace game
