/*
 * Keeps a map from kind names to factories in a function-local static, so it is made on first use.
 * Registering a name again replaces its factory, and creating an unknown name gives nullptr.
 */
#include "platform/scene/ComponentRegistry.h"

#include <map>

namespace platform {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void ComponentRegistry::Register(std::string kind, Factory factory) { Factories()[std::move(kind)] = std::move(factory); }

std::shared_ptr<Component> ComponentRegistry::Create(std::string_view kind) {
    auto it = Factories().find(kind);
    return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view kind) { return Factories().find(kind) != Factories().end(); }

}  // namespace platform
