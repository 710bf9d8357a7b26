#pragma once
#include "framework/fsm/StackMachineBase.h"
#include "platform/scene/Component.h"

namespace game {

// The stack machine as a scene component; it remembers the state last left by a push or a pop.
template <typename T>
class StackStateMachineComponent : public StackMachineBase<T, platform::Component> {
public:
    using typename StackMachineBase<T, platform::Component>::StatePtr;

    void PushState(StatePtr newState) { this->Push(std::move(newState)); }
    const StatePtr& LastState() const { return this->m_LastState; }
    void SetLastState(StatePtr state) { this->m_LastState = std::move(state); }
};

}  // namespace game
