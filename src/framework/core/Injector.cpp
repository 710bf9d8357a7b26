/*
 * Finds shared objects by type and puts them into the registered fields of other objects. A lookup
 * tries this injector's own bindings, then passes the request to the parent if there is one, so an
 * object created on demand is stored in the topmost injector. PostBindings belongs after the Bind
 * calls, since it injects what is bound at that moment.
 */
#include "framework/core/Injector.h"

namespace game {

const std::vector<InjectField>& Reflector::Reflect(std::type_index type) {
    static const auto registry = platform::ListsByClass(game_inject_fields(), "injected class");
    static const std::vector<InjectField> none;
    auto it = registry.find(type);
    return it == registry.end() ? none : it->second;
}

Injector::Injector(bool autoBind, std::shared_ptr<Injector> parent)
    : _autoBind(autoBind), _parentInjector(std::move(parent)) {}

std::shared_ptr<void> Injector::SelfOrBinding() {
    auto it = _objects.find(typeid(Injector));
    if (it != _objects.end()) return it->second.object;
    if (auto owned = weak_from_this().lock()) return owned;
    // Not held by a shared pointer (a member or a local): a pointer to it that owns nothing.
    return std::shared_ptr<Injector>(std::shared_ptr<void>(), this);
}

std::shared_ptr<void> Injector::Get(std::type_index type, std::string_view typeName,
                                    const std::function<std::shared_ptr<void>()>& create) {
    if (auto it = _objects.find(type); it != _objects.end()) return it->second.object;
    if (_parentInjector) return _parentInjector->Get(type, typeName, create);
    // Also null when the class has no default constructor, which ends in the same exception as
    // auto-bind being off.
    auto object = _autoBind ? create() : nullptr;
    if (!object) throw InjectorException("Could not get " + std::string(typeName) + " from injector");
    _objects[type] = Binding{object, {}};
    return object;
}

void Injector::InjectInto(std::type_index type, void* object) {
    for (const auto& field : Reflector::Reflect(type))
        field.set(object, Get(field.type, field.typeName, field.create));
}

void Injector::PostBindings() {
    // Injecting can bind newly created objects and so rehash _objects, which would break a loop
    // over it; the functions are therefore collected first.
    std::vector<std::function<void(Injector&)>> injections;
    for (auto& [type, binding] : _objects)
        if (binding.inject) injections.push_back(binding.inject);
    for (auto& inject : injections) inject(*this);
}

}  // namespace game
