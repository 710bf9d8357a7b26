#pragma once
#include <memory>
#include <string>
#include <utility>

#include "platform/core/FactoryRegistry.h"
#include "platform/scene/Component.h"

namespace platform {

// Component kinds by name, so data (templates) can name the components to build; a kind registered
// by its class makes components that know which frame hooks they have.
struct ComponentRegistry : FactoryRegistry<Component> {
    using FactoryRegistry<Component>::Register;
    template <typename T>
    static bool Register(std::string name) {
        Register(std::move(name), [] {
            auto component = std::make_shared<T>();
            component->template NoteKind<T>();
            return std::shared_ptr<Component>(std::move(component));
        });
        return true;
    }
};

}  // namespace platform
