#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "framework/binding/MemberMap.h"

namespace game {

// The member maps of state classes, built once per class and shared by all its objects.
class StateFactory {
public:
    static std::shared_ptr<const MemberMap> GetCache(std::type_index stateClass);  // null when absent
    static void AddCache(std::type_index stateClass, std::shared_ptr<const MemberMap> members);

private:
    static std::unordered_map<std::type_index, std::shared_ptr<const MemberMap>>& StateCahce();
};

}  // namespace game
