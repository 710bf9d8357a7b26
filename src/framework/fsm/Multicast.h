#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace game {

// A list of handlers called together. Adding returns a token that removes exactly that handler;
// raising walks a copy of the list, so a handler may add or remove handlers while it runs.
template <typename... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }
    bool Remove(int token) {
        return std::erase_if(handlers_, [token](const Entry& entry) { return entry.token == token; }) > 0;
    }
    void Clear() { handlers_.clear(); }
    bool HasSubscribers() const { return !handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (const Entry& entry : snapshot)
            if (entry.handler) entry.handler(args...);
    }

private:
    struct Entry {
        int token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastToken_ = 0;
};

}  // namespace game
