/*
 * Keeps the class-to-member-map cache behind one accessor, whose local static is created on first
 * use, whatever the start-up order.
 */
#include "framework/binding/StateFactory.h"

namespace game {

std::unordered_map<std::type_index, std::shared_ptr<const MemberMap>>& StateFactory::StateCahce() {
    static std::unordered_map<std::type_index, std::shared_ptr<const MemberMap>> cache;
    return cache;
}

std::shared_ptr<const MemberMap> StateFactory::GetCache(std::type_index stateClass) {
    auto it = StateCahce().find(stateClass);
    return it == StateCahce().end() ? nullptr : it->second;
}

void StateFactory::AddCache(std::type_index stateClass, std::shared_ptr<const MemberMap> members) {
    // Replaces an earlier map of the class; holders of the old one keep it alive.
    StateCahce()[stateClass] = std::move(members);
}

}  // namespace game
