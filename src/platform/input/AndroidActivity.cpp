/*
 * Shares one activity through the registry, made on first use. Each call is appended in order with
 * its arguments, while the log gets the method name only.
 */
#include "platform/input/AndroidActivity.h"

#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"

namespace platform {

AndroidActivity& AndroidActivity::Current() {
    return ServiceRegistry::FindOrMake<AndroidActivity>([] { return std::shared_ptr<AndroidActivity>(new AndroidActivity); });
}

void AndroidActivity::Call(const std::string& methodName, std::vector<std::string> args) {
    GAME_LOG("AndroidActivity." + methodName);
    calls_.push_back({methodName, std::move(args)});
}

}  // namespace platform
