/*
 * Forwards named calls to the phone's activity and turns each message coming back into a logged
 * line and a callback without arguments. Both directions share one record from the service
 * registry, which holds a single callback, so setting a new one replaces the last.
 */
#include "sandbox/dormant/AndroidBridge.h"

#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/input/AndroidActivity.h"

namespace game {
namespace {
struct Bridge {
    platform::AndroidActivity& currentActivity = platform::AndroidActivity::Current();  // read once
    AndroidBridge::Callback callback;
};

Bridge& TheBridge() { return platform::ServiceRegistry::FindOrMake<Bridge>(); }
}  // namespace

void AndroidBridge::SetCallback(Callback callback) { TheBridge().callback = std::move(callback); }

void AndroidBridge::ToAndroid(const std::string& methodName) { TheBridge().currentActivity.Call(methodName); }

void AndroidBridge::ToAndroid(const std::string& methodName, const std::vector<std::string>& args) {
    TheBridge().currentActivity.Call(methodName, args);
}

void AndroidBridge::ToAndroid(const std::string& methodName, const std::string& param, Callback callback) {
    // Stored before the call, so an answer that arrives during the call already finds it.
    SetCallback(std::move(callback));
    TheBridge().currentActivity.Call(methodName, {param});
}

void AndroidBridge::ToGame(const std::string& msg) {
    platform::Log(msg);
    // Runs a copy, so a callback that sets another one does not destroy itself while running.
    if (auto callback = TheBridge().callback) callback();
}

}  // namespace game
