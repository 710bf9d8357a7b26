#pragma once

namespace game {

// The calls the login agent makes into the platform login SDK and its age-verification service.
// The stand-in answers nothing and keeps no state; tests put a recording one in its place.
class LoginServices {
public:
    virtual ~LoginServices() = default;
    virtual void LogoutLoginSdk() {}
    virtual void EnterGame() {}
    virtual void LeaveGame() {}
    virtual void ExitAgeCheck() {}
};

}  // namespace game
