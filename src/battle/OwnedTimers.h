#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace game {

// Timers and real-time delayed calls that one owner starts and that must end with it: Remove and
// RemoveAll take them off the timer service, and the destructor removes them all. Callbacks run
// only while their owner holds them, since a removed timer may still fire in the frame of its
// removal and a delayed call cannot be recalled.
class OwnedTimers {
public:
    using Callback = std::function<void()>;

    OwnedTimers() = default;
    OwnedTimers(const OwnedTimers&) = delete;
    OwnedTimers& operator=(const OwnedTimers&) = delete;
    ~OwnedTimers() { RemoveAll(); }

    // A timer repeating every `interval` seconds of scaled time; its id.
    int Repeat(float interval, Callback callback);
    // Once after `interval` seconds of scaled time.
    void Once(float interval, Callback callback);
    // Once after `seconds` of real time.
    void After(float seconds, Callback callback);
    // Removes the timer and sets the id to 0; nothing for 0 or less.
    void Remove(int& timerId);
    // Removes every timer and drops every pending delayed call.
    void RemoveAll();
    size_t Count() const { return ids_.size(); }

private:
    Callback Guarded(Callback callback) const;

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<int> ids_;
};

}  // namespace game
