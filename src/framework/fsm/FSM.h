#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/fsm/FsmSnapshot.h"
#include "framework/fsm/FsmStateBehaviour.h"
#include "framework/fsm/FsmStateData.h"
#include "platform/ui/UiEvent.h"

namespace game {

// A time-driven state machine. The owner calls Update with an absolute time of its own; a state
// with a duration moves on to its next state once its normalized time reaches 1.
template <typename TState>
class FSM {
public:
    using Behaviour = FsmStateBehaviour<TState>;

    explicit FSM(std::string name) : m_fsmName(std::move(name)) {}
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    platform::UiEvent<TState, TState> OnStateChanged;  // (previous state, new state)
    TState PreviousState{};

    TState CurrentState() const { return m_currentState; }

    // Exits the current state and enters `state`; writing the current state again re-enters it.
    // An unknown state fails after the exit: the old behaviour stays current, its timing restarts.
    void SetCurrentState(TState state) {
        if (m_currentStateBehaviour) m_currentStateBehaviour->CallExit();
        m_stateAge = -1;
        PreviousState = m_currentState;
        auto it = m_behaviours.find(state);
        if (it == m_behaviours.end()) throw std::out_of_range(Prefix() + "state was never added");
        m_currentStateBehaviour = it->second.get();
        m_currentState = state;
        m_currentStateBehaviour->CallEnter();
        if (OnStateChanged.ListenerCount() > 0) OnStateChanged.Invoke(PreviousState, state);
    }

    Behaviour& Add(TState state) {
        auto [it, added] = m_behaviours.try_emplace(state, nullptr);
        if (!added) throw std::invalid_argument(Prefix() + "state added twice");
        it->second = std::make_unique<Behaviour>(state);
        return *it->second;
    }

    void Update(float time) {
        if (m_stateAge < 0) m_stateAge = time;
        m_absoluteTime = time;
        m_stateTime = time - m_stateAge;
        if (!m_currentStateBehaviour) throw std::logic_error(Prefix() + "current state is null");
        // A zero duration divides 0 by 0 at the first update; the clamps keep that NaN, so the
        // state does not expire before time has passed in it.
        if (const auto& duration = m_currentStateBehaviour->Duration())
            m_normalizedTime = std::max(std::min(m_stateTime / *duration, 1.0f), 0.0f);
        m_data = {this, m_currentStateBehaviour, m_currentState, m_stateTime, m_absoluteTime, m_normalizedTime};
        m_currentStateBehaviour->CallUpdate(m_data);
        if (m_normalizedTime >= 1 && m_currentStateBehaviour->NextStateSelector()) {
            SetCurrentState(m_currentStateBehaviour->NextStateSelector()());
            m_normalizedTime = 0;
            m_stateAge = time;
        }
    }

    FsmSnapshot<TState> SaveSnapshot() const { return {m_currentState, m_stateAge}; }

    // Enters the saved state as usual, then continues its timing from when it first began.
    void RestoreSnapshot(const FsmSnapshot<TState>& snapshot) {
        SetCurrentState(snapshot.CurrentState());
        m_stateAge = snapshot.StateAge();
    }

private:
    std::string Prefix() const { return "[FSM " + m_fsmName + "] : "; }

    std::map<TState, std::unique_ptr<Behaviour>> m_behaviours;
    Behaviour* m_currentStateBehaviour = nullptr;
    float m_stateAge = -1;
    std::string m_fsmName;
    float m_absoluteTime = 0;
    float m_stateTime = 0;
    float m_normalizedTime = 0;
    FsmStateData<TState> m_data;
    TState m_currentState{};
};

}  // namespace game
