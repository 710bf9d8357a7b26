#pragma once
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "shell/login/LoginServices.h"

namespace game {

// The facade over the platform login and its age-verification service. The enter, leave, exit
// and logout notices go out only once the login SDK has been initialised.
//
// Settings: LOGIN_CLIENT_ID, the login SDK's client id and the age check's game id.
class LoginAgent : public Singleton<LoginAgent> {
public:
    // Whether the platform login is skipped: never.
    bool CheckSkipLogin() const { return false; }
    void InitLoginSdk();
    void InitAntiAddiction();
    void EnterGame();
    void LeaveGame();
    // Leaves the age check and logs out of the platform login.
    void Logout();

    std::string openid;
    bool loginValid = false;
    std::shared_ptr<LoginServices> services = std::make_shared<LoginServices>();

private:
    friend class Singleton<LoginAgent>;
    LoginAgent() = default;
    std::string ClientId() const;
};

}  // namespace game
