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
    using ActionHandler = StackStateEvent::Listener;
    using UpdateHandler = platform::UiEvent<float>::Listener;
    using Token = StackStateEvent::Token;

    Token AddOnEnter(ActionHandler handler) { return Made(m_OnEnter).AddListener(std::move(handler)); }
    void RemoveOnEnter(Token token) { RemoveFrom(m_OnEnter, token); }
    Token AddOnExit(ActionHandler handler) { return Made(m_OnExit).AddListener(std::move(handler)); }
    void RemoveOnExit(Token token) { RemoveFrom(m_OnExit, token); }
    Token AddOnUpdate(UpdateHandler handler) { return onUpdate.AddListener(std::move(handler)); }
    void RemoveOnUpdate(Token token) { onUpdate.RemoveListener(token); }

    void OnEnter(StackAction type) override { Raise(m_OnEnter, type); }
    void OnExit(StackAction type) override { Raise(m_OnExit, type); }
    void OnUpdate(float deltaTime) override {
        if (onUpdate.ListenerCount() > 0) onUpdate.Invoke(deltaTime);
    }

private:
    static StackStateEvent& Made(std::optional<StackStateEvent>& event) {
        if (!event) event.emplace();
        return *event;
    }
    static void RemoveFrom(std::optional<StackStateEvent>& event, Token token) {
        if (event) event->RemoveListener(token);
    }
    static void Raise(const std::optional<StackStateEvent>& event, StackAction type) {
        if (event) event->Invoke(type);
    }

    std::optional<StackStateEvent> m_OnEnter;
    std::optional<StackStateEvent> m_OnExit;
    platform::UiEvent<float> onUpdate;
};

}  // namespace game
