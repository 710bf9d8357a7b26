#pragma once
#include <any>
#include <string>

namespace game {

// A state record whose members are read by name.
class IState {
public:
    virtual ~IState() = default;
    virtual int Source() const = 0;
    virtual std::any GetValue(const std::string& fieldName) const = 0;
};

}  // namespace game
