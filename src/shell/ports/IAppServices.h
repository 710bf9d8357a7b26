#pragma once

namespace game {

class UIConfig;

// What the shell needs of the application object: the instantiated UI configuration. Held by
// Port<IAppServices>; the application installs it, tests a stand-in.
class IAppServices {
public:
    virtual ~IAppServices() = default;
    virtual UIConfig* GetUIConfig() = 0;
};

}  // namespace game
