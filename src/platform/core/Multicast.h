#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// A multicast callback. Adding returns a token that removes exactly that handler; raising walks
// a snapshot, so a handler may add or remove handlers while it runs (one removed during the raise
// still runs in it, one added does not). Handlers can be handed over to another event and taken
// back by the tokens that event gave them.
//
// Each handler is held by a shared pointer made when it is added, so a snapshot copies pointers
// only; for up to SnapshotOnStack handlers it lives on the stack and a raise allocates nothing.
template <typename... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler handler) {
        return Append(handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr);
    }
    bool Remove(Token token) {
        return std::erase_if(entries_, [token](const Entry& e) { return e.token == token; }) > 0;
    }
    void Clear() { entries_.clear(); }
    bool HasSubscribers() const { return !entries_.empty(); }
    size_t Count() const { return entries_.size(); }

    // Adds every handler of `other` as it stands now; returns the tokens given here.
    std::vector<Token> AddAll(const Multicast& other) {
        std::vector<Token> tokens;
        for (const Entry& e : other.entries_) tokens.push_back(Append(e.handler));
        return tokens;
    }
    void RemoveAll(const std::vector<Token>& tokens) {
        for (Token token : tokens) Remove(token);
    }

    void Invoke(Args... args) const {
        const size_t count = entries_.size();
        if (count == 0) return;
        if (count == 1) {
            // The usual case: a snapshot of one is the handler's own pointer.
            const HandlerPtr only = entries_.front().handler;
            Run(&only, 1, args...);
        } else if (count <= SnapshotOnStack) {
            std::array<HandlerPtr, SnapshotOnStack> snapshot;
            Run(Snap(snapshot.data()), count, args...);
        } else {
            std::vector<HandlerPtr> snapshot(count);
            Run(Snap(snapshot.data()), count, args...);
        }
    }

private:
    static constexpr size_t SnapshotOnStack = 8;
    using HandlerPtr = std::shared_ptr<const Handler>;
    struct Entry {
        Token token;
        HandlerPtr handler;
    };

    Token Append(HandlerPtr handler) {
        entries_.push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }
    HandlerPtr* Snap(HandlerPtr* snapshot) const {
        for (size_t i = 0; i < entries_.size(); ++i) snapshot[i] = entries_[i].handler;
        return snapshot;
    }
    // Runs from the snapshot only: a handler may destroy this event.
    static void Run(const HandlerPtr* snapshot, size_t count, Args&... args) {
        for (size_t i = 0; i < count; ++i)
            if (snapshot[i]) (*snapshot[i])(args...);
    }

    std::vector<Entry> entries_;
    Token lastToken_ = 0;
};

}  // namespace platform
