#pragma once
#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/binding/BoundElement.h"
#include "platform/core/LinkedTable.h"

namespace game {

// The mark on a member of an element-binding object that binds the element to the state member
// of that name.
struct ComponentValueAttribute {
    std::string fieldName;
};

// One marked member of an element-binding class: its mark and how to read its element.
struct ComponentValueMember {
    enum class Kind { Field, Property };
    ComponentValueAttribute attribute;
    Kind kind = Kind::Field;
    std::function<BoundElement(const void* compsRef)> read;
};

// A marked field of Refs holding a pointer to a component or scene object.
template <typename Refs, typename T>
ComponentValueMember ComponentValue(std::string fieldName, T* Refs::*member) {
    return {{std::move(fieldName)}, ComponentValueMember::Kind::Field, [member](const void* refs) {
                return BoundElement::Of(static_cast<const Refs*>(refs)->*member);
            }};
}

// A marked property of Refs returning such a pointer.
template <typename Refs, typename T>
ComponentValueMember ComponentValue(std::string fieldName, T* (Refs::*getter)() const) {
    return {{std::move(fieldName)}, ComponentValueMember::Kind::Property, [getter](const void* refs) {
                return BoundElement::Of((static_cast<const Refs*>(refs)->*getter)());
            }};
}

// The members each element-binding class marks itself, in place of attribute reflection, in a row
// its source file gives:
//   GAME_COMPONENT_VALUES(ShopRefs, {ComponentValue("title", &ShopRefs::titleText)});
class ComponentValueTable {
public:
    // Marked fields, then marked properties, of exactly this class; empty when it marks none.
    static std::vector<const ComponentValueMember*> Members(std::type_index refsClass);
};

PLATFORM_TABLE(game_component_values, platform::ClassListRow<ComponentValueMember>)

}  // namespace game

// The marked members of class Refs (braces of ComponentValueMember); at namespace scope.
#define GAME_COMPONENT_VALUES(Refs, ...) \
    PLATFORM_CLASS_LIST_ROW(game_component_values, ::game::ComponentValueMember, Refs, __VA_ARGS__)
