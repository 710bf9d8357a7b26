#pragma once
#include <typeindex>
#include <type_traits>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace game {

// An element as read from an element-binding object: a UI element (a drawn graphic or a
// button), or else a placement node (a scene object, or the object of any other component).
// An unset element keeps its declared class and reads as a destroyed one.
struct BoundElement {
    std::type_index Type = typeid(void);
    bool isUiElement = false;
    platform::Weak<platform::Component> element;
    platform::Weak<platform::SceneObject> node;
    platform::Component* component = nullptr;  // the element as read; valid while binding

    static bool IsUiElement(const platform::Component* component) {
        return dynamic_cast<const platform::Graphic*>(component) || dynamic_cast<const platform::Button*>(component);
    }

    template <typename T>
    static BoundElement Of(T* value) {
        BoundElement bound;
        if constexpr (std::is_base_of_v<platform::SceneObject, T>) {
            bound.Type = typeid(platform::SceneObject);
            if (value) bound.node = value->Handle();
        } else {
            static_assert(std::is_base_of_v<platform::Component, T>, "bound elements are components or scene objects");
            bound.Type = value ? std::type_index(typeid(*value)) : std::type_index(typeid(T));
            bound.component = value;
            bound.isUiElement = value ? IsUiElement(value)
                                      : std::is_base_of_v<platform::Graphic, T> || std::is_base_of_v<platform::Button, T>;
            if (bound.isUiElement)
                bound.element = platform::Weak<platform::Component>(value);
            else if (value)
                bound.node = value->gameObject()->Handle();
        }
        return bound;
    }
};

}  // namespace game
