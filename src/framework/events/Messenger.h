#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/TypeName.h"

namespace game {

// The process-wide event bus: listeners of zero to three arguments registered under an event
// name, run in registration order by a broadcast of that name. Each name carries one signature
// (the argument types without references and const); a listener or broadcast of another
// signature is refused with an exception. A listener of one std::any argument is the form that
// takes any object. An empty handler leaves its name registered without a listener: a later
// listener of any signature may join it, while a broadcast or a removal there is refused. Main
// thread only.
class Messenger {
    struct SignatureInfo;

public:
    class ListenerException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    class BroadcastException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // One registration; give it back to RemoveListener to take exactly that listener off.
    class Listener {
    public:
        Listener() = default;

    private:
        friend class Messenger;
        Listener(uint64_t id, const SignatureInfo* signature) : id_(id), signature_(signature) {}
        uint64_t id_ = 0;
        const SignatureInfo* signature_ = nullptr;
    };

    // `handler`: a lambda, function or std::function returning void with zero to three arguments.
    template <typename F>
    static Listener AddListener(std::string_view eventType, F&& handler) {
        return Add(eventType, std::function{std::forward<F>(handler)});
    }
    static void RemoveListener(std::string_view eventType, const Listener& listener);

    template <typename... Args>
    static void Broadcast(std::string_view eventType, const Args&... args) {
        static_assert(sizeof...(Args) <= 3, "a broadcast carries at most three arguments");
        auto entry = eventTable().find(eventType);
        if (entry == eventTable().end()) return;
        if (entry->second.listeners.empty() || entry->second.signature != &SignatureOf<std::decay_t<Args>...>())
            throw CreateBroadcastSignatureException(eventType);
        auto snapshot = entry->second.listeners;  // a listener may add or remove listeners
        for (auto& registration : snapshot)
            (*std::static_pointer_cast<const Handler<std::decay_t<Args>...>>(registration.handler))(args...);
    }

    static void MarkAsPermanent(std::string_view eventType);
    static void Cleanup();  // drops every entry whose name is not permanent
    static void PrintEventTable();

private:
    template <typename... Args>
    using Handler = std::function<void(const Args&...)>;

    struct Registration {
        uint64_t id;
        std::shared_ptr<const void> handler;  // a Handler of the entry's signature
    };
    struct SignatureInfo {
        std::string name;  // "Callback<int>"
    };
    struct Entry {
        const SignatureInfo* signature;
        std::vector<Registration> listeners;
    };

    template <typename... Args>
    static Listener Add(std::string_view eventType, std::function<void(Args...)> handler) {
        static_assert(sizeof...(Args) <= 3, "a listener takes at most three arguments");
        using Stored = Handler<std::decay_t<Args>...>;
        const SignatureInfo& signature = SignatureOf<std::decay_t<Args>...>();
        Entry& entry = OnListenerAdding(eventType, signature);
        Listener listener(++nextId(), &signature);
        if (handler) entry.listeners.push_back({listener.id_, std::make_shared<const Stored>(std::move(handler))});
        return listener;
    }

    // One record per signature, so signatures compare by address.
    template <typename... Args>
    static const SignatureInfo& SignatureOf() {
        static const SignatureInfo info{SignatureName<Args...>()};
        return info;
    }
    template <typename... Args>
    static std::string SignatureName() {
        if constexpr (sizeof...(Args) == 0) {
            return "Callback";
        } else {
            std::string name = "Callback<";
            ((name += platform::TypeName<Args>() + ", "), ...);
            name.resize(name.size() - 2);
            return name + ">";
        }
    }

    static Entry& OnListenerAdding(std::string_view eventType, const SignatureInfo& signature);
    static Entry& OnListenerRemoving(std::string_view eventType, const Listener& listener);
    static void OnListenerRemoved(std::string_view eventType);
    static BroadcastException CreateBroadcastSignatureException(std::string_view eventType);

    static std::map<std::string, Entry, std::less<>>& eventTable();
    static std::vector<std::string>& permanentMessages();
    static uint64_t& nextId();
};

}  // namespace game
