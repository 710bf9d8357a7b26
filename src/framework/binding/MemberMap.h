#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/binding/MemberInfo.h"

namespace game {

class BaseState;
using StateMember = MemberInfo<BaseState>;

// The members of one state class by name, in the order they were entered.
class MemberMap {
public:
    // A later member of a name already present replaces it in place.
    void Put(StateMember member) {
        auto [it, added] = byName_.insert_or_assign(member.name, member);
        if (added) order_.push_back(it->first);
    }
    const StateMember* Find(const std::string& name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &it->second;
    }
    bool Contains(const std::string& name) const { return byName_.contains(name); }
    const std::vector<std::string>& Names() const { return order_; }

private:
    std::unordered_map<std::string, StateMember> byName_;
    std::vector<std::string> order_;
};

}  // namespace game
