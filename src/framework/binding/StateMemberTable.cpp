/*
 * Turns the rows that state classes give into member maps and copies. Tables indexes the rows once
 * by class, and Find is the strict lookup both public methods rely on. Build walks from a class to
 * its root through the base links, while Clone needs just the row of the object's own class.
 */
#include "framework/binding/StateMemberTable.h"

#include <stdexcept>
#include <string>
#include <unordered_set>

#include "framework/binding/BaseState.h"

namespace game {

const std::unordered_map<std::type_index, StateMemberTable::Entry>& StateMemberTable::Tables() {
    static const auto tables = platform::RowsByClass<Entry>(
        game_state_members(),
        [](const Row& row) {
            std::optional<std::type_index> base;
            // The root class names void as its base; leaving base empty is what ends the walk in
            // Build.
            if (*row.base != typeid(void)) base = *row.base;
            return Entry{base, row.members(), row.clone};
        },
        "state class");
    return tables;
}

const StateMemberTable::Entry& StateMemberTable::Find(std::type_index stateClass) {
    auto it = Tables().find(stateClass);
    if (it == Tables().end())
        throw std::logic_error(std::string("state class without a member table: ") + stateClass.name());
    return it->second;
}

std::shared_ptr<const MemberMap> StateMemberTable::Build(std::type_index stateClass) {
    std::vector<const Entry*> chain;
    // The chain runs from the class itself to its root, and a base without a row throws just as
    // the class would.
    for (std::optional<std::type_index> type = stateClass; type; type = chain.back()->base)
        chain.push_back(&Find(*type));
    // A property marked in any class of the chain stays out, whichever class declares it.
    std::unordered_set<std::string> ignoredProperties;
    for (const Entry* entry : chain)
        for (const StateMember& member : entry->members)
            if (member.kind == StateMember::Kind::Property && member.ignored)
                ignoredProperties.insert(member.name);
    auto map = std::make_shared<MemberMap>();
    // For class D over B, the order is D's fields, B's fields, D's properties, B's properties. If
    // a name comes up twice, Put keeps its first position but stores the later entry.
    for (auto kind : {StateMember::Kind::Field, StateMember::Kind::Property})
        for (const Entry* entry : chain)
            for (const StateMember& member : entry->members) {
                const bool ignored = member.ignored || (kind == StateMember::Kind::Property &&
                                                        ignoredProperties.contains(member.name));
                if (member.kind == kind && !ignored) map->Put(member);
            }
    return map;
}

std::shared_ptr<BaseState> StateMemberTable::Clone(const BaseState& state) {
    // typeid looks at the object behind the reference, so the copy has its full class, not just
    // the BaseState part.
    const Entry& entry = Find(typeid(state));
    if (!entry.clone) throw std::logic_error("state class cannot be copied");
    return entry.clone(state);
}

}  // namespace game
