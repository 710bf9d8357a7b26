/*
 * Gives state records access to members by name and a queue of changed names. SetValue finds the
 * member through PropMap, writes it and queues its name; GetPropertyChange then hands the names
 * out in order.
 */
#include "framework/binding/BaseState.h"

#include <stdexcept>

#include "framework/binding/StateFactory.h"
#include "framework/binding/StateMemberTable.h"

namespace game {
namespace {
GAME_STATE_MEMBERS(BaseState, void, {Property<BaseState>("Source", &BaseState::Source)});
}

BaseState::BaseState() : curProptyChangeList(std::make_shared<std::vector<std::string>>()) {}

const MemberMap& BaseState::PropMap() const {
    if (!propMap) {
        // typeid(*this) is the object's concrete class, so the map is built once, then shared
        // through StateFactory by later objects of that class.
        propMap = StateFactory::GetCache(typeid(*this));
        if (!propMap) {
            propMap = StateMemberTable::Build(typeid(*this));
            StateFactory::AddCache(typeid(*this), propMap);
        }
    }
    return *propMap;
}

std::any BaseState::GetValue(const std::string& fieldName) const {
    const StateMember* member = PropMap().Find(fieldName);
    return member ? member->get(*this) : std::any();
}

void BaseState::SetValue(const std::string& fieldName, std::any o) {
    const StateMember* member = PropMap().Find(fieldName);
    if (!member) return;
    if (!member->CanWrite()) throw std::invalid_argument("state member cannot be written: " + fieldName);
    member->set(*this, o);
    SetPropertyChange(fieldName);
}

void BaseState::SetPropertyChange(const std::string& name) { curProptyChangeList->push_back(name); }

// Replaces the queue's contents, not the pointer, so clones sharing the queue see the new names
// too.
void BaseState::SetAllPropertyChanged() { *curProptyChangeList = PropMap().Names(); }

std::optional<std::string> BaseState::GetPropertyChange() {
    // With two names queued, calls return entries 0 and 1; the third clears the queue and resets
    // the index to -1.
    ++curGetIndex;
    if (curGetIndex >= static_cast<int>(curProptyChangeList->size())) {
        curGetIndex = -1;
        curProptyChangeList->clear();
        return std::nullopt;
    }
    return (*curProptyChangeList)[curGetIndex];
}

bool BaseState::IsChanged() const {
    return !curProptyChangeList->empty() && curGetIndex < static_cast<int>(curProptyChangeList->size());
}

std::shared_ptr<BaseState> BaseState::Clone() const { return StateMemberTable::Clone(*this); }

}  // namespace game
