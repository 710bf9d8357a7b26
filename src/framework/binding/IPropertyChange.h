#pragma once
#include <optional>
#include <string>

namespace game {

// A queue of changed member names, read one at a time.
class IPropertyChange {
public:
    virtual ~IPropertyChange() = default;
    virtual void SetPropertyChange(const std::string& name) = 0;
    virtual void SetAllPropertyChanged() = 0;
    virtual std::optional<std::string> GetPropertyChange() = 0;
};

}  // namespace game
