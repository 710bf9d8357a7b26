#pragma once
#include <optional>

#include "framework/fsm/StackStateEvent.h"

namespace game {

// A stack state that forwards enter, exit and update to subscribed handlers. The enter and exit
// events are made on their first subscription; removing from an absent event does nothing.
// Base is the state base it completes (plain or component).
template <typename Base>
class CallbackStackState : public Base {
public:
    using ActionHandler = StackStateEvent::Handler;
    using UpdateHandler = Multicast<float>::Handler;

    int AddOnEnter(ActionHandler handler) { return Made(m_OnEnter).Add(std::move(handler)); }
    void RemoveOnEnter(int token) { RemoveFrom(m_OnEnter, token); }
    int AddOnExit(ActionHandler handler) { return Made(m_OnExit).Add(std::move(handler)); }
    void RemoveOnExit(int token) { RemoveFrom(m_OnExit, token); }
    int AddOnUpdate(UpdateHandler handler) { return onUpdate.Add(std::move(handler)); }
    void RemoveOnUpdate(int token) { onUpdate.Remove(token); }

    void OnEnter(StackAction type) override { Raise(m_OnEnter, type); }
    void OnExit(StackAction type) override { Raise(m_OnExit, type); }
    void OnUpdate(float deltaTime) override {
        if (onUpdate.HasSubscribers()) onUpdate.Invoke(deltaTime);
    }

private:
    static StackStateEvent& Made(std::optional<StackStateEvent>& event) {
        if (!event) event.emplace();
        return *event;
    }
    static void RemoveFrom(std::optional<StackStateEvent>& event, int token) {
        if (event) event->Remove(token);
    }
    static void Raise(const std::optional<StackStateEvent>& event, StackAction type) {
        if (event) event->Invoke(type);
    }

    std::optional<StackStateEvent> m_OnEnter;
    std::optional<StackStateEvent> m_OnExit;
    Multicast<float> onUpdate;
};

}  // namespace game
