#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace platform {

// Component kinds by name, so data (templates) can name the components to build.
class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    static void Register(std::string kind, Factory factory);
    template <typename T>
    static bool Register(std::string kind) {
        Register(std::move(kind), [] { return std::make_shared<T>(); });
        return true;
    }
    static std::shared_ptr<Component> Create(std::string_view kind);  // nullptr for an unknown kind
    static bool Has(std::string_view kind);
};

}  // namespace platform
