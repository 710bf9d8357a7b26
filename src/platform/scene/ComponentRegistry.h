#pragma once
#include <memory>
#include <string_view>

#include "platform/core/FactoryRegistry.h"
#include "platform/core/LinkedTable.h"
#include "platform/scene/Component.h"

namespace platform {

using ComponentKinds = FactoryRegistry<Component>;
PLATFORM_TABLE(platform_component_kinds, ComponentKinds::Kind)

// Component kinds by name, so data (templates) can name the components to build. Each kind is a
// row its class's source file gives (PLATFORM_COMPONENT_KIND); its components know which frame
// hooks they have.
struct ComponentRegistry {
    template <typename T>
    static std::shared_ptr<Component> Make() {
        auto component = std::make_shared<T>();
        component->template NoteKind<T>();
        return component;
    }
    // nullptr for a name no kind has
    static std::shared_ptr<Component> Create(std::string_view name) { return Kinds().Create(name); }

private:
    static const ComponentKinds& Kinds() {
        static const ComponentKinds kinds(platform_component_kinds());
        return kinds;
    }
};

}  // namespace platform

// Names the component class Class the kind `name` of templates; at namespace scope of its source file.
#define PLATFORM_COMPONENT_KIND(Class, name)                                       \
    PLATFORM_TABLE_ROW(platform_component_kinds, ::platform::ComponentKinds::Kind, \
                       {name, &::platform::ComponentRegistry::Make<Class>})
