#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A multicast callback of a UI element. AddListener returns a token that takes exactly that
// listener off again; Invoke runs a snapshot, so a listener may add or remove listeners.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Token = uint64_t;

    Token AddListener(Listener listener) {
        listeners_.push_back({++lastToken_, std::move(listener)});
        return lastToken_;
    }
    void RemoveListener(Token token) {
        std::erase_if(listeners_, [token](const Entry& entry) { return entry.token == token; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& entry : snapshot) entry.listener(args...);
    }

private:
    struct Entry {
        Token token;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    Token lastToken_ = 0;
};

}  // namespace platform
