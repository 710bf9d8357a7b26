#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Multicast.h"

namespace game {

// A handler on a multicast event that an object owns: the handler comes off the event when the
// subscription is destroyed or reset; the token calls of the event stay as they are. When the
// event's owner may go first, the subscription watches its life (a weak pointer that expires with
// the owner), and a subscription to a gone owner has nothing to take off.
template <typename... Args>
class EventSubscription {
public:
    using Event = platform::Multicast<Args...>;
    using Token = typename Event::Token;

    EventSubscription() = default;
    // Takes over the handler that `token` names on `event`.
    EventSubscription(Event& event, Token token) : event_(&event), token_(token) {}
    EventSubscription(Event& event, Token token, std::weak_ptr<const void> eventLife)
        : event_(&event), token_(token), life_(std::move(eventLife)), watched_(true) {}
    ~EventSubscription() { Reset(); }

    EventSubscription(EventSubscription&& other) noexcept { *this = std::move(other); }
    EventSubscription& operator=(EventSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            event_ = std::exchange(other.event_, nullptr);
            token_ = std::exchange(other.token_, 0);
            life_ = std::move(other.life_);
            watched_ = std::exchange(other.watched_, false);
        }
        return *this;
    }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;

    // Every handler of `source` added to `event` as it stands now, each held by a subscription.
    static std::vector<EventSubscription> AddAll(Event& event, const Event& source,
                                                 std::weak_ptr<const void> eventLife) {
        std::vector<EventSubscription> subscriptions;
        for (Token token : event.AddAll(source)) subscriptions.emplace_back(event, token, eventLife);
        return subscriptions;
    }

    Token token() const { return token_; }
    bool IsHeld() const { return event_ != nullptr; }

    // Takes the handler off its event, unless the event's owner is gone, and holds none.
    void Reset() {
        if (event_ && !(watched_ && life_.expired())) event_->Remove(token_);
        event_ = nullptr;
        token_ = 0;
        life_.reset();
        watched_ = false;
    }

private:
    Event* event_ = nullptr;
    Token token_ = 0;
    std::weak_ptr<const void> life_;
    bool watched_ = false;
};

// Adds `handler` to `event` and holds it; with `eventLife`, an event whose owner may go first.
template <typename... Args, typename Handler>
EventSubscription<Args...> Subscribe(platform::Multicast<Args...>& event, Handler&& handler) {
    return EventSubscription<Args...>(event, event.Add(std::forward<Handler>(handler)));
}
template <typename... Args, typename Handler>
EventSubscription<Args...> Subscribe(platform::Multicast<Args...>& event, Handler&& handler,
                                     std::weak_ptr<const void> eventLife) {
    return EventSubscription<Args...>(event, event.Add(std::forward<Handler>(handler)), std::move(eventLife));
}

}  // namespace game
