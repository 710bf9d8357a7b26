#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/binding/IPropertyChange.h"
#include "framework/binding/IState.h"
#include "framework/binding/MemberMap.h"

namespace game {

// A state record whose public members are set by name; every set queues the member's name, and
// the binding drains that queue to push the changed members to the screen. Each concrete class
// lists its members in a row of StateMemberTable (GAME_STATE_MEMBERS).
class BaseState : public IState, public IPropertyChange {
public:
    BaseState();
    BaseState(const BaseState&) = default;
    BaseState& operator=(const BaseState&) = default;

    int Source() const override { return source_; }
    std::any GetValue(const std::string& fieldName) const override;  // empty for an unknown name
    // Sets a known member and queues its name, also when the value is unchanged; an unknown
    // name does nothing. A read-only member or a value of the wrong type fails.
    void SetValue(const std::string& fieldName, std::any o);

    void SetPropertyChange(const std::string& name) override;
    void SetAllPropertyChanged() override;
    // The next queued name; past the end the queue is emptied and nothing is returned.
    std::optional<std::string> GetPropertyChange() override;
    bool IsChanged() const;

    // A shallow copy of the same class: it shares the member map and the change queue.
    std::shared_ptr<BaseState> Clone() const;

    const MemberMap& PropMap() const;

private:
    // Built on first use from the object's own class (a base constructor cannot see it).
    mutable std::shared_ptr<const MemberMap> propMap;
    int source_ = -1;
    std::shared_ptr<std::vector<std::string>> curProptyChangeList;
    int curGetIndex = -1;
};

}  // namespace game
