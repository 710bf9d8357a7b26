#pragma once
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/core/TypeName.h"

namespace game {

// The one installed implementation of a port: an interface a lower room declares and an upper room
// implements. The wiring in src/app installs the game's implementations; tests install stand-ins.
template <typename Interface>
class Port {
public:
    static void Install(std::shared_ptr<Interface> implementation) { installed_ = std::move(implementation); }
    static void Uninstall() { installed_.reset(); }

    // The implementation, or nullptr while none is installed.
    static Interface* Installed() { return installed_.get(); }

    // The implementation; reading a port nobody installed is a programming error.
    static Interface& Get() {
        if (!installed_) throw std::logic_error(platform::TypeName<Interface>() + ": no implementation installed");
        return *installed_;
    }

private:
    static inline std::shared_ptr<Interface> installed_;
};

}  // namespace game
