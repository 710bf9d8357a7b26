#pragma once
#include "shell/ports/IAppServices.h"

namespace game {

// The application object's root injector and UI configuration, for the shell.
class AppServices : public IAppServices {
public:
    std::shared_ptr<Injector> RootInjector() override;
    UIConfig* GetUIConfig() override;
};

}  // namespace game
