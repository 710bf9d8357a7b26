#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/sdk/LoginSdk.h"

namespace game {

// The calls the login agent makes into the platform login SDK and its age-verification service.
// Answers that the SDKs give on their own thread reach the agent on the main thread: the awaited
// requests resume there and the age check's result is queued there. Tests may replace any call.
class LoginServices {
public:
    using AgeCheckResult = std::function<void(int code, const std::string& message)>;

    virtual ~LoginServices() = default;
    virtual void InitLoginSdk(const std::string& clientId);
    virtual void LogoutLoginSdk();
    // Fails when nobody is logged in.
    virtual platform::Task<std::string> GetCurrentAccessToken();
    // Fails with a platform::LoginError, or another failure.
    virtual platform::Task<std::string> Login();
    virtual platform::Task<platform::LoginProfile> FetchProfile();
    virtual void InitAgeCheck(const platform::AgeCheckConfig& config, AgeCheckResult result);
    virtual void StartAgeCheck(const std::string& userIdentifier);
    virtual void EnterGame();
    virtual void LeaveGame();
    virtual void ExitAgeCheck();
};

}  // namespace game
