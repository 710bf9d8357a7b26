#pragma once

namespace game {

// A machine's current state and the time at which it began (-1: not updated yet).
template <typename TState>
class FsmSnapshot {
public:
    FsmSnapshot(TState currentState, float stateAge) : currentState_(currentState), stateAge_(stateAge) {}

    TState CurrentState() const { return currentState_; }
    float StateAge() const { return stateAge_; }

private:
    TState currentState_;
    float stateAge_;
};

}  // namespace game
