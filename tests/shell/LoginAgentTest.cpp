/*
 * Drives the login agent from a tap on the login button to entering the game, against SDK answers
 * scripted through the settings. The answers arrive from a worker thread, so a test starts a
 * request, lets frames pass with Settle and only then reads the counters that the agent's two
 * callbacks raise. Settings have to be written before the step that uses them, and the callbacks
 * are attached before the SDK is initialised. The tests cover login, the stored session, the
 * profile, the age check and logout.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "shell/SdkFixture.h"

using game::LoginAgent;

namespace {

class LoginAgentTest : public sdktest::SdkTest {
protected:
    // Attaches the counting callbacks before initialising the SDK, so that no outcome goes
    // uncounted. It has to run again after Forget, which resets the services.
    void Start() {
        auto& agent = LoginAgent::Instance();
        agent.EnterGameAction = [this] { ++entered; };
        agent.LoginFailedAction = [this] { ++failed; };
        agent.InitLoginSdk();
    }
    // Runs frames until the check has its answer, ten at most, so callers need no Settle of their
    // own. A check that is still open by then fails the expectation.
    bool CheckLogin() {
        auto task = LoginAgent::Instance().CheckLogin();
        for (int i = 0; i < 10 && !task.IsDone(); ++i) Frame();
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    int entered = 0;
    int failed = 0;
};

}  // namespace

TEST_F(LoginAgentTest, EveryOutcomeOfTheLoginButton) {
    // The four settings script the SDK's answers, entered and failed are the expected callback
    // counts, and the two lists name log text that must or must not appear.
    struct Case {
        const char* what;
        const char* session;
        const char* login;
        const char* profile;
        const char* age;
        int entered;
        int failed;
        std::vector<const char*> logged;
        std::vector<const char*> notLogged;
    };
    // A comma in a setting gives successive answers: with "9002,500" the age check logs 9002, asks
    // again, gets 500 and enters the game once. A lone 1030 ends in one failure instead.
    const Case cases[] = {
        {"interactive login", "none", "ok", "ok", "500", 1, 0, {"当前未登录", "登录成功", "code: 500"}, {}},
        {"stored session", "valid", "cancel", "ok", "500", 1, 0, {"已登录"}, {"encounter exception"}},
        {"token request without a token", "empty", "ok", "ok", "500", 1, 0, {"当前未登录", "登录成功"}, {}},
        {"cancelled", "none", "cancel", "ok", "500", 0, 1, {"encounter exception:80002 message:cancelled", "登录取消"}, {}},
        {"login error", "none", "fail", "ok", "500", 0, 1, {"encounter exception:80001"}, {"登录取消"}},
        {"other failure", "none", "error", "ok", "500", 0, 1, {}, {"encounter exception", "登录成功"}},
        {"profile failed", "none", "ok", "fail", "500", 0, 1, {}, {"code: "}},
        {"no open id", "none", "ok", "empty", "500", 0, 1, {"Next2EnterGame userIdentifier为null"}, {"code: "}},
        {"check again", "none", "ok", "ok", "9002,500", 1, 0, {"code: 9002", "code: 500"}, {}},
        {"unknown code", "none", "ok", "ok", "1030", 0, 1, {"code: 1030 error Message: age check: 1030"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework runs SetUp once for the whole test, so each row resets the services and
        // the counters by hand. Without this a row would inherit the session and the counts of the
        // one before.
        Forget();
        SetUp();
        entered = failed = 0;
        platform::Settings::Set("SDK_LOGIN_SESSION", c.session);
        platform::Settings::Set("SDK_LOGIN", c.login);
        platform::Settings::Set("SDK_LOGIN_PROFILE", c.profile);
        platform::Settings::Set("SDK_AGE_CHECK", c.age);
        // A capture of its own for each row keeps the lines of an earlier row from satisfying this
        // one.
        platform::LogCapture log;
        Start();
        LoginAgent::Instance().TryLogin();
        Settle();
        EXPECT_EQ(entered, c.entered);
        EXPECT_EQ(failed, c.failed);
        for (const char* line : c.logged) EXPECT_TRUE(log.Contains(line)) << line;
        for (const char* line : c.notLogged) EXPECT_FALSE(log.Contains(line)) << line;
        // neither the token nor the open id reaches the log
        EXPECT_FALSE(log.Contains("token-"));
        EXPECT_FALSE(log.Contains("openid-"));
    }
}

TEST_F(LoginAgentTest, OnlyASessionWithATokenCountsAsLoggedIn) {
    // The "empty" session exists but carries no token, so it has to give the same answer as having
    // no session.
    for (auto [session, loggedIn] : {std::pair{"none", false}, {"valid", true}, {"empty", false}}) {
        SCOPED_TRACE(session);
        Forget();
        SetUp();
        platform::Settings::Set("SDK_LOGIN_SESSION", session);
        Start();
        EXPECT_EQ(CheckLogin(), loggedIn);
    }
}

TEST_F(LoginAgentTest, ALoginOpensTheSessionAndTheLogoutClosesIt) {
    Start();
    EXPECT_FALSE(CheckLogin());
    LoginAgent::Instance().Login();
    Settle();
    EXPECT_TRUE(CheckLogin());
    LoginAgent::Instance().Logout();
    // No Settle is needed after Logout, because CheckLogin runs its own frames.
    EXPECT_FALSE(CheckLogin());
}

TEST_F(LoginAgentTest, TheGameIsEnteredOncePerRunAndNotAfterTheStoryScreenHasGone) {
    platform::Settings::Set("SDK_AGE_CHECK", "500");
    Start();
    auto& agent = LoginAgent::Instance();
    agent.Login();
    Settle();
    agent.Next();  // a second tap on the story, or the typewriter's end
    Settle();
    EXPECT_EQ(entered, 1);

    int afterwards = 0;
    // Once the action is cleared, Next must not enter the game, and a new action attached later
    // must not be called either. The separate counter would show such a late entry.
    agent.ClearEnterGameAction();
    agent.Next();
    Settle();
    agent.EnterGameAction = [&afterwards] { ++afterwards; };
    agent.Next();
    Settle();
    EXPECT_EQ(afterwards, 0);
    EXPECT_EQ(failed, 0);
}

TEST_F(LoginAgentTest, TheAgeCheckRunsWithTheClientIdFromTheSettings) {
    // Replaces the id that SetUp wrote, and does so before Start, which initialises the SDK.
    platform::Settings::Set("LOGIN_CLIENT_ID", "abcdefghijklmnopqr");
    Start();
    EXPECT_EQ(platform::LoginSdk::ClientId(), "abcdefghijklmnopqr");
}

TEST_F(LoginAgentTest, AHeldLoginWaitsForTheFrontEndsAnswer) {
    // With "ask" the SDK holds the request open until an answer for its topic comes in. An answer
    // for "ad" is refused and leaves the login waiting, while "cancel" ends it as one failure.
    platform::Settings::Set("SDK_LOGIN", "ask");
    Start();
    LoginAgent::Instance().Login();
    Settle();
    ASSERT_EQ(platform::SdkAnswers::Pending().size(), 1u);
    EXPECT_EQ(platform::SdkAnswers::Pending().front().topic, "login");
    EXPECT_FALSE(platform::SdkAnswers::Answer("ad", "watch"));
    EXPECT_TRUE(platform::SdkAnswers::Answer("login", "cancel"));
    Settle();
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(platform::SdkAnswers::Pending().empty());
}
