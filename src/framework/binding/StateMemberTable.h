#pragma once
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/binding/MemberMap.h"
#include "platform/core/LinkedTable.h"

namespace game {

// Each state class lists the public members it declares itself and names its base class, in a row
// its source file gives; the member map of a class is built from these lists up its chain of bases.
//   GAME_STATE_MEMBERS(MyProps, BaseProps, {Field<BaseState>("title", &MyProps::title)});
class StateMemberTable {
public:
    using Cloner = std::shared_ptr<BaseState> (*)(const BaseState&);
    // One class's row; its members are listed when the table is first read.
    struct Row {
        const std::type_info* type;
        const std::type_info* base;  // typeid(void) for the root class
        std::vector<StateMember> (*members)();
        Cloner clone;  // nullptr for an abstract class
        bool operator==(const Row&) const = default;
    };

    template <typename C>
    static constexpr Cloner CloneOf() {
        if constexpr (std::is_abstract_v<C>)
            return nullptr;
        else
            return [](const BaseState& state) -> std::shared_ptr<BaseState> {
                return std::make_shared<C>(static_cast<const C&>(state));
            };
    }

    // Fields, then properties; within each, the class's own before its bases'. Members with the
    // IgnoreAttribute are left out, and so is a property of a name that any class of the chain
    // marks (an override inherits the mark). Fails for a class without a row.
    static std::shared_ptr<const MemberMap> Build(std::type_index stateClass);
    // A member-wise copy of the state as its own class.
    static std::shared_ptr<BaseState> Clone(const BaseState& state);

private:
    struct Entry {
        std::optional<std::type_index> base;
        std::vector<StateMember> members;
        Cloner clone;
    };
    static const Entry& Find(std::type_index stateClass);
    static const std::unordered_map<std::type_index, Entry>& Tables();
};

PLATFORM_TABLE(game_state_members, StateMemberTable::Row)

}  // namespace game

// The members class C declares itself (braces of StateMember) and its base class (void for none).
#define GAME_STATE_MEMBERS(C, Base, ...)                                                          \
    PLATFORM_TABLE_ROW(                                                                           \
        game_state_members, ::game::StateMemberTable::Row,                                        \
        {&typeid(C), &typeid(Base), +[] { return std::vector<::game::StateMember> __VA_ARGS__; }, \
         ::game::StateMemberTable::CloneOf<C>()})
