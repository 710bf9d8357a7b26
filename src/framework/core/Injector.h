#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/LinkedTable.h"
#include "platform/core/TypeName.h"

namespace game {

// Marker base of controllers and of the injector itself.
class IInjectable {
public:
    virtual ~IInjectable() = default;
};

class InjectorException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Injector;

// One injectable field of a class: its declared class and how to set it on an object.
struct InjectField {
    std::type_index type;
    std::string typeName;
    std::function<std::shared_ptr<void>()> create;
    std::function<void(void* object, std::shared_ptr<void> value)> set;
};

// Fields marked for injection, in place of attribute reflection: each class lists its own in a row
// its source file gives:
//   GAME_INJECT_FIELDS(MyScreen, {Inject(&MyScreen::stageController), ...});
class Reflector {
public:
    // Empty for a class without a row.
    static const std::vector<InjectField>& Reflect(std::type_index type);
};

PLATFORM_TABLE(game_inject_fields, platform::ClassListRow<InjectField>)

template <typename T>
std::shared_ptr<void> CreateDefault() {
    if constexpr (std::is_default_constructible_v<T>)
        return std::make_shared<T>();
    else
        return nullptr;
}

// Describes the field `member` of class C (a std::shared_ptr<T>) as injectable.
template <typename C, typename T>
InjectField Inject(std::shared_ptr<T> C::*member) {
    return InjectField{typeid(T), std::string(platform::TypeNameView<T>()), &CreateDefault<T>,
                       [member](void* object, std::shared_ptr<void> value) {
                           static_cast<C*>(object)->*member = std::static_pointer_cast<T>(value);
                       }};
}

// Type-keyed container of long-lived objects (controllers). With auto-bind on, a class asked for
// and not bound is created with its parameterless constructor and bound; misses go to the parent.
class Injector : public IInjectable, public std::enable_shared_from_this<Injector> {
public:
    Injector(bool autoBind, std::shared_ptr<Injector> parent);

    template <typename T>
    void Bind(std::shared_ptr<T> object) {
        _objects[typeid(T)] = MakeBinding(std::move(object));
    }

    template <typename T>
    std::shared_ptr<T> GetInstance() {
        if (typeid(T) == typeid(Injector)) return std::static_pointer_cast<T>(SelfOrBinding());
        return std::static_pointer_cast<T>(Get(typeid(T), platform::TypeNameView<T>(), &CreateDefault<T>));
    }

    // Sets every field registered for the object's own class, in registration order.
    template <typename C>
    void Inject(C& object) {
        if constexpr (std::is_polymorphic_v<C>)
            InjectInto(typeid(object), dynamic_cast<void*>(&object));
        else
            InjectInto(typeid(C), &object);
    }

    // Runs Inject on every bound object.
    void PostBindings();

private:
    struct Binding {
        std::shared_ptr<void> object;
        std::function<void(Injector&)> inject;
    };

    template <typename T>
    static Binding MakeBinding(std::shared_ptr<T> object) {
        T* raw = object.get();
        return {std::move(object), [raw](Injector& injector) {
                    if (raw) injector.Inject(*raw);
                }};
    }

    std::shared_ptr<void> Get(std::type_index type, std::string_view typeName,
                              const std::function<std::shared_ptr<void>()>& create);
    std::shared_ptr<void> SelfOrBinding();
    void InjectInto(std::type_index type, void* object);

    bool _autoBind;
    std::shared_ptr<Injector> _parentInjector;
    std::unordered_map<std::type_index, Binding> _objects;
};

}  // namespace game

// The fields of class C marked for injection (braces of InjectField); at namespace scope.
#define GAME_INJECT_FIELDS(C, ...) \
    PLATFORM_CLASS_LIST_ROW(game_inject_fields, ::game::InjectField, C, __VA_ARGS__)
