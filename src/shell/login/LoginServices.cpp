/*
 * Forwards the login agent's calls to the login SDK and the age-check service. The requests that
 * return a value go through SdkRequest, which suspends the coroutine until the answer is handled
 * on the main thread and rethrows a failure there.
 */
#include "shell/login/LoginServices.h"

#include "shell/login/SdkRequest.h"

namespace game {

void LoginServices::InitLoginSdk(const std::string& clientId) { platform::LoginSdk::Init(clientId); }

void LoginServices::LogoutLoginSdk() { platform::LoginSdk::Logout(); }

platform::Task<std::string> LoginServices::GetCurrentAccessToken() {
    co_return co_await SdkRequest<std::string>(&platform::LoginSdk::GetCurrentAccessToken);
}

platform::Task<std::string> LoginServices::Login() {
    co_return co_await SdkRequest<std::string>(&platform::LoginSdk::Login);
}

platform::Task<platform::LoginProfile> LoginServices::FetchProfile() {
    co_return co_await SdkRequest<platform::LoginProfile>(&platform::LoginSdk::FetchProfile);
}

void LoginServices::InitAgeCheck(const platform::AgeCheckConfig& config, AgeCheckResult result) {
    platform::AgeCheckService::Init(config, [result = std::move(result)](int code, const std::string& message) {
        // The message is copied because the reference may be gone when the main thread runs the
        // call. The handler is copied, not moved, because one registration can deliver several
        // results.
        platform::MainThread::Post([result, code, message] { result(code, message); });
    });
}

void LoginServices::StartAgeCheck(const std::string& userIdentifier) {
    platform::AgeCheckService::Startup(userIdentifier);
}

void LoginServices::EnterGame() { platform::AgeCheckService::EnterGame(); }

void LoginServices::LeaveGame() { platform::AgeCheckService::LeaveGame(); }

void LoginServices::ExitAgeCheck() { platform::AgeCheckService::Exit(); }

}  // namespace game
