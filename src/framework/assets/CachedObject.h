#pragma once
#include <memory>
#include <type_traits>

#include "platform/assets/AssetObject.h"
#include "platform/scene/Component.h"

namespace game {

// One entry of a bundle record's object cache: a loaded asset, a component taken from a
// template, or nothing.
struct CachedObject {
    std::shared_ptr<platform::AssetObject> object;
    std::shared_ptr<platform::Component> component;

    template <typename T>
    static CachedObject Of(const std::shared_ptr<T>& value) {
        if constexpr (std::is_base_of_v<platform::Component, T>)
            return {nullptr, value};
        else
            return {value, nullptr};
    }

    // The entry when it is of kind T (its class or a subclass), else nothing.
    template <typename T>
    std::shared_ptr<T> As() const {
        if constexpr (std::is_base_of_v<platform::Component, T>)
            return std::dynamic_pointer_cast<T>(component);
        else
            return std::dynamic_pointer_cast<T>(object);
    }
};

}  // namespace game
