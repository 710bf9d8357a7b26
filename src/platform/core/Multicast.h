#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A multicast callback. Adding returns a token that removes exactly that handler; raising walks
// a snapshot, so a handler may add or remove handlers while it runs. Handlers can be handed over
// to another event and taken back by the tokens that event gave them.
template <typename... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;
    struct Entry {
        Token token;
        Handler handler;
    };

    Token Add(Handler handler) {
        entries_.push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }
    bool Remove(Token token) {
        return std::erase_if(entries_, [token](const Entry& e) { return e.token == token; }) > 0;
    }
    void Clear() { entries_.clear(); }
    bool HasSubscribers() const { return !entries_.empty(); }
    size_t Count() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    // Adds every handler of `other` as it stands now; returns the tokens given here.
    std::vector<Token> AddAll(const Multicast& other) {
        std::vector<Token> tokens;
        for (const Entry& e : other.entries_) tokens.push_back(Add(e.handler));
        return tokens;
    }
    void RemoveAll(const std::vector<Token>& tokens) {
        for (Token token : tokens) Remove(token);
    }

    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (const Entry& e : snapshot)
            if (e.handler) e.handler(args...);
    }

private:
    std::vector<Entry> entries_;
    Token lastToken_ = 0;
};

}  // namespace platform
