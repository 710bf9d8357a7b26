#pragma once
#include "shell/ports/IAppServices.h"

namespace game {

// The application object's UI configuration, for the shell.
class AppServices : public IAppServices {
public:
    UIConfig* GetUIConfig() override;
};

}  // namespace game
