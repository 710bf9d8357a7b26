#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "platform/async/Task.h"
#include "shell/login/LoginServices.h"

namespace game {

// The facade over the platform login and its age-verification service. The enter, leave, exit
// and logout notices go out only once the login SDK has been initialised. A login counts only
// with a token that is not empty; the open id and the token are never written to the log.
//
// Settings: LOGIN_CLIENT_ID, the login SDK's client id and the age check's game id.
class LoginAgent : public Singleton<LoginAgent> {
public:
    static constexpr int kMayPlay = 500;
    static constexpr int kStartAgain = 9002;

    // Whether the platform login is skipped: never.
    bool CheckSkipLogin() const { return false; }
    void InitLoginSdk();
    void InitAntiAddiction();
    // Whether a login with a token is present.
    platform::Task<bool> CheckLogin();
    void TryLogin();
    void Login();
    void Next();
    platform::Task<std::string> FetchProfile();
    void AntiAddictionStartup(const std::string& userIdentifier);
    void AntiAddictionExit();
    void EnterGame();
    void LeaveGame();
    // Leaves the age check and logs out of the platform login.
    void Logout();

    // Clears the enter-game step; the story screen calls it when it goes.
    void ClearEnterGameAction() { EnterGameAction = nullptr; }

    std::string openid;
    bool loginValid = false;
    // Runs once per run, when the age check first lets the player in.
    std::function<void()> EnterGameAction;
    // Runs when a login attempt ends without entering the game, so the story screen offers its
    // login button again.
    std::function<void()> LoginFailedAction;
    std::shared_ptr<LoginServices> services = std::make_shared<LoginServices>();

private:
    friend class Singleton<LoginAgent>;
    LoginAgent() = default;
    std::string ClientId() const;
    platform::Task<void> TryLoginAsync();
    platform::Task<void> LoginAsync();
    platform::Task<void> NextAsync();
    platform::Task<bool> HasToken();
    void OnAgeCheckResult(int code, const std::string& message);
    void LoginFailed();

    bool enteredGame_ = false;
};

}  // namespace game
