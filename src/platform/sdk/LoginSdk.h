#pragma once
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

// A failed interactive login: its code (80002: the player cancelled) and message.
class LoginError : public std::runtime_error {
public:
    static constexpr int kCancelled = 80002;
    LoginError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    int code;
};

struct LoginProfile {
    std::string openid;
    std::string name;
};

// The stand-in platform login. Each request completes on the SDK worker thread with a value or a
// failure (an exception pointer). The session lives in the stand-in: a login that succeeds opens
// it with a new token, Logout closes it; at start-up SDK_LOGIN_SESSION says whether one is stored.
class LoginSdk {
public:
    template <typename T>
    using Done = std::function<void(T value, std::exception_ptr error)>;

    static void Init(const std::string& clientId);
    // The stored session's token; fails when nobody is logged in.
    static void GetCurrentAccessToken(Done<std::string> done);
    // Outcome from SDK_LOGIN: a token, or a LoginError (cancel: 80002), or another failure.
    static void Login(Done<std::string> done);
    // Outcome from SDK_LOGIN_PROFILE.
    static void FetchProfile(Done<LoginProfile> done);
    static void Logout();

    // The client id given to Init. The session lives in the service registry, so ResetServices
    // forgets it with the client id.
    static std::string ClientId();
};

struct AgeCheckConfig {
    std::string gameId;
    bool useTapLogin = true;
    bool showSwitchAccount = false;
};

// The stand-in age-verification service: each Startup ends in one result call (code, message) on
// the SDK worker thread, with the code of SDK_AGE_CHECK (500: may play; 9002: start again).
class AgeCheckService {
public:
    using Result = std::function<void(int code, const std::string& message)>;
    static void Init(const AgeCheckConfig& config, Result result);
    static void Startup(const std::string& userIdentifier);
    static void EnterGame() {}
    static void LeaveGame() {}
    static void Exit() {}
};

}  // namespace platform
