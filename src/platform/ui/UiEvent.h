#pragma once
#include "platform/core/Multicast.h"

namespace platform {

// A multicast callback of a UI element, under the toolkit's listener names.
template <typename... Args>
class UiEvent : public Multicast<Args...> {
public:
    using Listener = typename Multicast<Args...>::Handler;
    using Token = typename Multicast<Args...>::Token;

    Token AddListener(Listener listener) { return this->Add(std::move(listener)); }
    void RemoveListener(Token token) { this->Remove(token); }
    void RemoveAllListeners() { this->Clear(); }
    size_t ListenerCount() const { return this->Count(); }
};

}  // namespace platform
