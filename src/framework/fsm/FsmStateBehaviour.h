#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "framework/fsm/FsmStateData.h"

namespace game {

// The behaviour of one state: enter, exit and update callbacks, and an optional duration after
// which the machine moves to the state the selector names. Every setter returns the behaviour,
// so a state is described in one chain.
template <typename TState>
class FsmStateBehaviour final {
public:
    using Callback = std::function<void()>;
    using UpdateCallback = std::function<void(const FsmStateData<TState>&)>;

    explicit FsmStateBehaviour(TState state) : State(state) {}

    const std::optional<float>& Duration() const { return duration_; }
    const std::function<TState()>& NextStateSelector() const { return nextStateSelector_; }
    const TState State;

    FsmStateBehaviour& OnEnter(Callback callback) { return Append(m_enterCallbacks, std::move(callback)); }
    FsmStateBehaviour& OnExit(Callback callback) { return Append(m_exitCallbacks, std::move(callback)); }
    FsmStateBehaviour& OnUpdate(UpdateCallback callback) { return Append(m_updateCallbacks, std::move(callback)); }
    FsmStateBehaviour& Expires(float duration, TState next) {
        duration_ = duration;
        nextStateSelector_ = [next] { return next; };
        return *this;
    }

    void CallEnter() { Run(m_enterCallbacks); }
    void CallExit() { Run(m_exitCallbacks); }
    void CallUpdate(const FsmStateData<TState>& data) { Run(m_updateCallbacks, data); }

private:
    template <typename F>
    FsmStateBehaviour& Append(std::vector<F>& list, F callback) {
        list.push_back(std::move(callback));
        return *this;
    }
    // Runs against the list's current length, so a callback added during the run runs too.
    // Each callback is copied out first: adding to the list may move its entries.
    template <typename F, typename... Args>
    static void Run(const std::vector<F>& list, const Args&... args) {
        for (size_t i = 0; i < list.size(); ++i) {
            F callback = list[i];
            if (callback) callback(args...);
        }
    }

    std::optional<float> duration_;
    std::function<TState()> nextStateSelector_;
    std::vector<Callback> m_enterCallbacks;
    std::vector<Callback> m_exitCallbacks;
    std::vector<UpdateCallback> m_updateCallbacks;
};

}  // namespace game
