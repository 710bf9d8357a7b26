#pragma once
#include <memory>

#include "framework/core/Singleton.h"
#include "shell/login/LoginServices.h"

namespace game {

// The facade over the platform login and its age-verification service, as far as the start, the
// pause and the quit call it. The enter, leave, exit and logout notices go out only once the login
// SDK has been initialised (`loginValid`), which the story screen does.
class LoginAgent : public Singleton<LoginAgent> {
public:
    // Whether the platform login is skipped: never.
    bool CheckSkipLogin() const { return false; }
    void EnterGame();
    void LeaveGame();
    // Leaves the age check and logs out of the platform login.
    void Logout();

    bool loginValid = false;
    std::shared_ptr<LoginServices> services = std::make_shared<LoginServices>();

private:
    friend class Singleton<LoginAgent>;
    LoginAgent() = default;
};

}  // namespace game
