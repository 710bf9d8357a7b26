#pragma once
#include <iterator>
#include <list>
#include <memory>
#include <type_traits>

#include "framework/fsm/IStackState.h"

namespace game {

// The stack and its timing, shared by the plain and the component machine. The machine is itself
// a stack state, so one machine can sit on another's stack. Absent (null) states take a place on
// the stack and receive no calls. With an empty stack CurrentState is null and PopState does
// nothing.
template <typename T, typename... Extra>
class StackMachineBase : public Extra..., public IStackState {
    static_assert(std::is_base_of_v<IStackState, T>, "stack machines hold stack states");

public:
    using StatePtr = std::shared_ptr<T>;

    int StateCount() const { return static_cast<int>(m_States.size()); }
    float CurrentStateTime() const { return m_CurrentStateTime; }
    StatePtr CurrentState() const { return m_States.empty() ? nullptr : m_States.back(); }

    void PopState() {
        if (m_States.empty()) return;
        StatePtr top = m_States.back();
        if (top) top->OnExit(StackAction::Pop);
        m_LastState = top;
        m_States.pop_back();
        m_CurrentStateTime = 0;
        if (StatePtr resumed = CurrentState()) resumed->OnEnter(StackAction::Pop);
        OnStatePopped(top);
    }
    void PopStates(int count) {
        for (int i = 0; i < count; ++i) PopState();
    }
    void PopAllStates() { PopStates(StateCount()); }

    void OnUpdate(float deltaTime) override {
        m_CurrentStateTime += deltaTime;
        if (StatePtr top = CurrentState()) top->OnUpdate(deltaTime);
    }
    void OnEnter(StackAction) override {}
    void OnExit(StackAction) override {}

    // Hooks for derived machines, after every push and pop.
    virtual void OnStatePushed(const StatePtr& /*newState*/) {}
    virtual void OnStatePopped(const StatePtr& /*prevState*/) {}

protected:
    void Push(StatePtr newState) {
        if (!m_States.empty()) {
            m_LastState = m_States.back();
            if (m_LastState) m_LastState->OnExit(StackAction::Push);
        }
        m_CurrentStateTime = 0;
        m_States.push_back(newState);
        if (newState) newState->OnEnter(StackAction::Push);
        OnStatePushed(newState);
    }
    StatePtr BelowTop() const { return m_States.size() < 2 ? nullptr : *std::prev(m_States.end(), 2); }

    std::list<StatePtr> m_States;  // bottom first, top last
    float m_CurrentStateTime = 0;
    StatePtr m_LastState;  // the top before the last push, or the state popped last
};

}  // namespace game
