/*
 * Takes a login through its stages: a token check, the platform login if there is no token, the
 * profile fetch, and then the age check, whose result code decides the outcome. TryLogin, Login
 * and Next start their tasks and forget them, so a caller learns the outcome through
 * EnterGameAction or LoginFailedAction. InitLoginSdk has to run first: it sets the flag that lets
 * the enter, leave, exit and logout calls through, and it registers the callback for the age
 * check's results.
 */
#include "shell/login/LoginAgent.h"

#include "platform/core/Settings.h"

namespace game {

std::string LoginAgent::ClientId() const { return platform::Settings::Get("LOGIN_CLIENT_ID"); }

void LoginAgent::InitLoginSdk() {
    loginValid = true;
    services->InitLoginSdk(ClientId());
    InitAntiAddiction();
}

void LoginAgent::InitAntiAddiction() {
    services->InitAgeCheck({.gameId = ClientId(), .useTapLogin = true, .showSwitchAccount = false},
                           [](int code, const std::string& message) { Instance().OnAgeCheckResult(code, message); });
}

platform::Task<bool> LoginAgent::HasToken() {
    // A failed token request counts as not logged in, so CheckLogin and TryLoginAsync get false
    // instead of an exception.
    try {
        const std::string token = co_await services->GetCurrentAccessToken();
        co_return !token.empty();
    } catch (const std::exception&) {
        co_return false;
    }
}

platform::Task<bool> LoginAgent::CheckLogin() {
    platform::Log("CheckLogin");
    const bool loggedIn = co_await HasToken();
    platform::Log(loggedIn ? "已登录" : "当前未登录");
    co_return loggedIn;
}

void LoginAgent::TryLogin() { TryLoginAsync().Forget(); }

platform::Task<void> LoginAgent::TryLoginAsync() {
    platform::Log("TryLogin");
    const bool loggedIn = co_await HasToken();
    if (loggedIn) {
        platform::Log("已登录");
        Next();
    } else {
        platform::Log("当前未登录");
        Login();
    }
}

void LoginAgent::Login() { LoginAsync().Forget(); }

platform::Task<void> LoginAgent::LoginAsync() {
    // Stays empty when the login throws, so a cancel, an error and an empty answer all end in the
    // one test below.
    std::string token;
    try {
        token = co_await services->Login();
    } catch (const platform::LoginError& error) {
        GAME_LOG("encounter exception:" + std::to_string(error.code) + " message:" + error.what());
        if (error.code == platform::LoginError::kCancelled) platform::Log("登录取消");
    } catch (const std::exception&) {
    }
    if (token.empty()) {
        LoginFailed();
        co_return;
    }
    platform::Log("登录成功");
    Next();
}

void LoginAgent::Next() { NextAsync().Forget(); }

platform::Task<void> LoginAgent::NextAsync() {
    std::string userIdentifier;
    try {
        userIdentifier = co_await FetchProfile();
    } catch (const std::exception&) {
        LoginFailed();
        co_return;
    }
    GAME_LOG(std::string("Next2EnterGame userIdentifier: ") + (userIdentifier.empty() ? "" : "(present)"));
    if (userIdentifier.empty()) {
        platform::Log("Next2EnterGame userIdentifier为null");
        LoginFailed();
        co_return;
    }
    AntiAddictionStartup(userIdentifier);
}

platform::Task<std::string> LoginAgent::FetchProfile() {
    const platform::LoginProfile profile = co_await services->FetchProfile();
    platform::Log("登录成功");
    // Kept for OnAgeCheckResult, which starts the age check again with it on kStartAgain.
    openid = profile.openid;
    co_return openid;
}

void LoginAgent::AntiAddictionStartup(const std::string& userIdentifier) { services->StartAgeCheck(userIdentifier); }

void LoginAgent::OnAgeCheckResult(int code, const std::string& message) {
    GAME_LOG("code: " + std::to_string(code) + " error Message: " + message);
    if (code == kMayPlay) {
        if (EnterGameAction && !enteredGame_) {
            // The flag is set before the call, so a later 500 skips this block and still reaches
            // EnterGame. The action runs from a copy because it may lead to ClearEnterGameAction,
            // which would destroy the function while it is running.
            enteredGame_ = true;
            auto enter = EnterGameAction;
            enter();
        }
        EnterGame();
    } else if (code == kStartAgain) {
        AntiAddictionStartup(openid);
    } else {
        LoginFailed();
    }
}

void LoginAgent::LoginFailed() {
    if (LoginFailedAction) LoginFailedAction();
}

void LoginAgent::AntiAddictionExit() {
    if (loginValid) services->ExitAgeCheck();
}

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
