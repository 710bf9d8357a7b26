#include "shell/login/LoginAgent.h"

namespace game {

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
