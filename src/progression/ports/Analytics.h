#pragma once
#include <string>

namespace game {

// Analytics events of progression, through Port<Analytics>; the shell's analytics agent
// implements it (and drops events raised before it has started).
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Event(const std::string& id) = 0;
    virtual void Event(const std::string& id, const std::string& label) = 0;
};

}  // namespace game
