#include "shell/login/LoginAgent.h"

#include "platform/core/Settings.h"

namespace game {

std::string LoginAgent::ClientId() const { return platform::Settings::Get("LOGIN_CLIENT_ID"); }

void LoginAgent::InitLoginSdk() {
    loginValid = true;
    services->InitLoginSdk(ClientId());
    InitAntiAddiction();
}

void LoginAgent::InitAntiAddiction() { services->InitAgeCheck(ClientId()); }

void LoginAgent::EnterGame() {
    if (loginValid) services->EnterGame();
}

void LoginAgent::LeaveGame() {
    if (loginValid) services->LeaveGame();
}

void LoginAgent::Logout() {
    if (!loginValid) return;
    services->ExitAgeCheck();
    services->LogoutLoginSdk();
}

}  // namespace game
