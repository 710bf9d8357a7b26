#include "framework/binding/ComponentValueTable.h"

namespace game {

std::unordered_map<std::type_index, std::vector<ComponentValueMember>>& ComponentValueTable::Tables() {
    static std::unordered_map<std::type_index, std::vector<ComponentValueMember>> tables;
    return tables;
}

std::vector<const ComponentValueMember*> ComponentValueTable::Members(std::type_index refsClass) {
    std::vector<const ComponentValueMember*> ordered;
    auto it = Tables().find(refsClass);
    if (it == Tables().end()) return ordered;
    for (auto kind : {ComponentValueMember::Kind::Field, ComponentValueMember::Kind::Property})
        for (const auto& member : it->second)
            if (member.kind == kind) ordered.push_back(&member);
    return ordered;
}

}  // namespace game
