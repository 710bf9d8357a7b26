/*
 * Looks up the marked members of an element-binding class in a table built on the first call and
 * kept, so the returned pointers stay valid.
 */
#include "framework/binding/ComponentValueTable.h"

namespace game {

std::vector<const ComponentValueMember*> ComponentValueTable::Members(std::type_index refsClass) {
    static const auto tables = platform::ListsByClass(game_component_values(), "element-binding class");
    std::vector<const ComponentValueMember*> ordered;
    auto it = tables.find(refsClass);
    if (it == tables.end()) return ordered;
    // One pass per kind: rows listed as property P, field A, field B come out as A, B, P.
    for (auto kind : {ComponentValueMember::Kind::Field, ComponentValueMember::Kind::Property})
        for (const auto& member : it->second)
            if (member.kind == kind) ordered.push_back(&member);
    return ordered;
}

}  // namespace game
