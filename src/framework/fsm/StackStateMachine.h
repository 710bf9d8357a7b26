#pragma once
#include "framework/fsm/StackMachineBase.h"

namespace game {

// The plain stack machine.
template <typename T>
class StackStateMachine : public StackMachineBase<T> {
public:
    using typename StackMachineBase<T>::StatePtr;

    void PUshState(StatePtr newState) { this->Push(std::move(newState)); }
    // The state just below the top; null with fewer than two states.
    StatePtr LastCurrentState() const { return this->BelowTop(); }
};

}  // namespace game
