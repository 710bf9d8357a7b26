#pragma once
#include <concepts>
#include <memory>
#include <string_view>

namespace game {

// A class whose float properties can be set by name: SetDerivedAttr(name, value) sets the
// property of that exact name and tells whether there was one.
template <typename T>
concept NamedFloatProperties = requires(T& instance, std::string_view name, float value) {
    { instance.SetDerivedAttr(name, value) } -> std::convertible_to<bool>;
};

// Setting properties by name through the named setters a class offers.
class ReflectUtils {
public:
    // Sets the property named exactly `propertyName`; an empty instance or a name that matches
    // nothing changes nothing.
    template <NamedFloatProperties T>
    static void SetPropertyValue(T* instance, std::string_view propertyName, float value) {
        if (instance) instance->SetDerivedAttr(propertyName, value);
    }
    template <NamedFloatProperties T>
    static void SetPropertyValue(const std::shared_ptr<T>& instance, std::string_view propertyName,
                                 float value) {
        SetPropertyValue(instance.get(), propertyName, value);
    }
};

}  // namespace game
