/*
 * Keeps one login session and one age-check callback, each behind its own mutex, and completes
 * requests with either a value or an error. Login opens the session with a new token, the token
 * request reads it and Logout clears it. Completions are called after the mutex is released,
 * because they may call back into methods that lock it again.
 */
#include "platform/sdk/LoginSdk.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/core/ServiceRegistry.h"
#include "platform/core/Settings.h"
#include "platform/sdk/SdkAnswers.h"
#include "platform/sdk/SdkWorker.h"

namespace platform {
namespace {

constexpr int kLoginFailed = 80001;

struct Session {
    std::mutex mutex;
    bool initialised = false;
    std::string clientId;
    bool open = false;
    std::string token;
    // Shared by stored sessions and logins: if a valid stored session takes token-1, the next
    // successful login gets token-2.
    std::atomic<int> logins{0};

    // The token a successful login hands out; never a secret of anyone's.
    std::string NewToken() { return "token-" + std::to_string(++logins); }
};

Session& TheSession() { return ServiceRegistry::FindOrMake<Session>(); }

struct AgeCheck {
    std::mutex mutex;
    AgeCheckService::Result result;
};

AgeCheck& TheAgeCheck() { return ServiceRegistry::FindOrMake<AgeCheck>(); }

// A plain runtime_error rather than a LoginError, so a caller can tell a missing session from a
// login that was refused.
std::exception_ptr NotLoggedIn() { return std::make_exception_ptr(std::runtime_error("no session")); }

}  // namespace

void LoginSdk::Init(const std::string& clientId) {
    auto& session = TheSession();
    const std::string stored = Settings::Get("SDK_LOGIN_SESSION", "none");
    std::lock_guard lock(session.mutex);
    session.clientId = clientId;
    // A repeated Init replaces the client id but not the session; without this return it would
    // undo a login or logout made since the first one.
    if (session.initialised) return;
    session.initialised = true;
    // "none" leaves the session closed and "valid" opens it with a new token; another value opens
    // it with an empty token.
    session.open = stored != "none";
    session.token = stored == "valid" ? session.NewToken() : "";
}

void LoginSdk::GetCurrentAccessToken(Done<std::string> done) {
    SdkWorker::Submit([done = std::move(done)] {
        // The session is looked up when the job runs, not when the request is made, so a login
        // completed by an earlier job is seen.
        auto& session = TheSession();
        std::unique_lock lock(session.mutex);
        const bool open = session.open;
        const std::string token = session.token;
        lock.unlock();
        if (open)
            done(token, nullptr);
        else
            done({}, NotLoggedIn());
    });
}

void LoginSdk::Login(Done<std::string> done) {
    SdkAnswers::Ask("login", "SDK_LOGIN", "ok", [done = std::move(done)](const std::string& outcome) {
        // The failing outcomes return before the session is touched, so a cancelled or failed
        // login keeps the current session and its token.
        if (outcome == "cancel") return done({}, std::make_exception_ptr(LoginError(LoginError::kCancelled, "cancelled")));
        if (outcome == "fail") return done({}, std::make_exception_ptr(LoginError(kLoginFailed, "login failed")));
        if (outcome != "ok") return done({}, std::make_exception_ptr(std::runtime_error("network unreachable")));
        auto& session = TheSession();
        std::unique_lock lock(session.mutex);
        session.open = true;
        session.token = session.NewToken();
        const std::string token = session.token;
        lock.unlock();
        done(token, nullptr);
    });
}

void LoginSdk::FetchProfile(Done<LoginProfile> done) {
    SdkAnswers::Ask("profile", "SDK_LOGIN_PROFILE", "ok", [done = std::move(done)](const std::string& outcome) {
        if (outcome == "fail") return done({}, std::make_exception_ptr(std::runtime_error("profile unavailable")));
        done({outcome == "empty" ? "" : "openid-standin-player", "player"}, nullptr);
    });
}

void LoginSdk::Logout() {
    auto& session = TheSession();
    std::lock_guard lock(session.mutex);
    session.open = false;
    session.token.clear();
}

std::string LoginSdk::ClientId() {
    auto& session = TheSession();
    std::lock_guard lock(session.mutex);
    return session.clientId;
}

void AgeCheckService::Init(const AgeCheckConfig& /*config*/, Result result) {
    auto& check = TheAgeCheck();
    std::lock_guard lock(check.mutex);
    check.result = std::move(result);
}

void AgeCheckService::Startup(const std::string& /*userIdentifier*/) {
    SdkAnswers::Ask("age", "SDK_AGE_CHECK", "500", [](const std::string& outcome) {
        auto& check = TheAgeCheck();
        std::unique_lock lock(check.mutex);
        // Copied under the lock and called after it, so the callback may itself call Init, which
        // takes this mutex.
        const Result result = check.result;
        lock.unlock();
        int code = 0;
        try {
            // "500" gives code 500 with an empty message, "9002" gives 9002 with "age check:
            // 9002", and a word that is no number makes stoi throw and gives -1.
            code = std::stoi(outcome);
        } catch (const std::exception&) {
            code = -1;
        }
        if (result) result(code, code == 500 ? "" : "age check: " + outcome);
    });
}

}  // namespace platform
