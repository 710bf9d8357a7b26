#pragma once
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/core/ServiceRegistry.h"
#include "platform/core/TypeName.h"

namespace game {

// The one installed implementation of a port: an interface a lower room declares and an upper room
// implements, kept in the service registry. The wiring in src/app installs the game's
// implementations; tests install stand-ins; ResetServices() takes them all out.
template <typename Interface>
class Port {
public:
    static void Install(std::shared_ptr<Interface> implementation) {
        platform::ServiceRegistry::Install<Interface>(std::move(implementation));
    }
    // Installs the implementation a service sets up when it is made: dropped with it by
    // ResetServices(), not counted as left installed by a test.
    static void Provide(std::shared_ptr<Interface> implementation) {
        platform::ServiceRegistry::Provide<Interface>(std::move(implementation));
    }
    static void Uninstall() { platform::ServiceRegistry::Uninstall<Interface>(); }

    // The implementation, or nullptr while none is installed.
    static Interface* Installed() { return platform::ServiceRegistry::Find<Interface>(); }

    // The implementation; reading a port nobody installed is a programming error.
    static Interface& Get() {
        Interface* installed = Installed();
        if (!installed) throw std::logic_error(platform::TypeName<Interface>() + ": no implementation installed");
        return *installed;
    }
};

}  // namespace game
