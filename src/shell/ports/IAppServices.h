#pragma once
#include <memory>

#include "framework/core/Injector.h"

namespace game {

class UIConfig;

// What the shell needs of the application object: its root injector and the instantiated UI
// configuration. Held by Port<IAppServices>; the application installs it, tests a stand-in.
class IAppServices {
public:
    virtual ~IAppServices() = default;
    virtual std::shared_ptr<Injector> RootInjector() = 0;
    virtual UIConfig* GetUIConfig() = 0;
};

}  // namespace game
