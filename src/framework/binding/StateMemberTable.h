#pragma once
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/binding/MemberMap.h"

namespace game {

// Each state class lists the public members it declares itself and names its base class; the
// member map of a class is built from these tables up its chain of bases.
//   const bool registered = StateMemberTable::Register<MyProps, BaseProps>({Field<BaseState>("title", &MyProps::title)});
class StateMemberTable {
public:
    template <typename C, typename Base>
    static bool Register(std::vector<StateMember> members) {
        Entry entry{std::nullopt, std::move(members), nullptr};
        if constexpr (!std::is_void_v<Base>) entry.base = std::type_index(typeid(Base));
        if constexpr (!std::is_abstract_v<C>)
            entry.clone = [](const BaseState& state) -> std::shared_ptr<BaseState> {
                return std::make_shared<C>(static_cast<const C&>(state));
            };
        Tables()[typeid(C)] = std::move(entry);
        return true;
    }

    // Fields, then properties; within each, the class's own before its bases'. Members with the
    // IgnoreAttribute are left out, and so is a property of a name that any class of the chain
    // marks (an override inherits the mark). Fails for a class without a table.
    static std::shared_ptr<const MemberMap> Build(std::type_index stateClass);
    // A member-wise copy of the state as its own class.
    static std::shared_ptr<BaseState> Clone(const BaseState& state);

private:
    struct Entry {
        std::optional<std::type_index> base;
        std::vector<StateMember> members;
        std::shared_ptr<BaseState> (*clone)(const BaseState&);
    };
    static const Entry& Find(std::type_index stateClass);
    static std::unordered_map<std::type_index, Entry>& Tables();
};

}  // namespace game
