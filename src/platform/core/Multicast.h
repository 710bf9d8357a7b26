#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A multicast callback. Adding returns a token that removes exactly that handler; raising walks
// a snapshot, so a handler may add or remove handlers while it runs (one removed during the raise
// still runs in it, one added does not). Handlers can be handed over to another event and taken
// back by the tokens that event gave them.
//
// Each handler lives in a node of its own, counted by the events that hold it and the raises that
// run it, so a snapshot copies pointers only and keeps what it runs alive even when a handler
// destroys the event; for up to SnapshotOnStack handlers it lives on the stack and a raise
// allocates nothing. The counts are plain integers: an event and the events it handed handlers to
// are used from one thread at a time.
template <typename... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler handler) { return Append(handler ? HandlerRef(new Node{std::move(handler)}) : HandlerRef()); }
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
        if (count <= SnapshotOnStack) {
            Node* snapshot[SnapshotOnStack];
            Run(Snap(snapshot), count, args...);
        } else {
            std::vector<Node*> snapshot(count);
            Run(Snap(snapshot.data()), count, args...);
        }
    }

private:
    static constexpr size_t SnapshotOnStack = 8;

    struct Node {
        Handler handler;
        size_t holders = 1;

        static void Hold(Node* node) {
            if (node) ++node->holders;
        }
        static void Drop(Node* node) {
            if (node && --node->holders == 0) delete node;
        }
    };

    // One holder of a node (or of none, for a handler added empty).
    class HandlerRef {
    public:
        HandlerRef() = default;
        explicit HandlerRef(Node* node) : node_(node) {}
        HandlerRef(const HandlerRef& other) : node_(other.node_) { Node::Hold(node_); }
        HandlerRef(HandlerRef&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
        HandlerRef& operator=(HandlerRef other) noexcept {
            std::swap(node_, other.node_);
            return *this;
        }
        ~HandlerRef() { Node::Drop(node_); }
        Node* get() const { return node_; }

    private:
        Node* node_ = nullptr;
    };

    struct Entry {
        Token token;
        HandlerRef handler;
    };

    // The raise's hold on its snapshot, let go also when a handler throws.
    struct Held {
        Node* const* snapshot;
        size_t count;
        ~Held() {
            for (size_t i = 0; i < count; ++i) Node::Drop(snapshot[i]);
        }
    };

    Token Append(HandlerRef handler) {
        entries_.push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }
    Node** Snap(Node** snapshot) const {
        for (size_t i = 0; i < entries_.size(); ++i) {
            snapshot[i] = entries_[i].handler.get();
            Node::Hold(snapshot[i]);
        }
        return snapshot;
    }
    // Runs from the snapshot only: a handler may destroy this event.
    static void Run(Node* const* snapshot, size_t count, Args&... args) {
        const Held held{snapshot, count};
        for (size_t i = 0; i < count; ++i)
            if (snapshot[i]) snapshot[i]->handler(args...);
    }

    std::vector<Entry> entries_;
    Token lastToken_ = 0;
};

}  // namespace platform
