#pragma once

namespace game {

template <typename TState>
class FSM;
template <typename TState>
class FsmStateBehaviour;

// What an update callback learns of the machine at one step.
template <typename TState>
struct FsmStateData {
    FSM<TState>* Fsm = nullptr;
    FsmStateBehaviour<TState>* Behaviour = nullptr;
    TState State{};
    float StateTime = 0;
    float AbsoluteTime = 0;
    float NormalizedTime = 0;
};

}  // namespace game
