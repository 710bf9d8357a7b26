#include "platform/input/AndroidActivity.h"

#include "platform/core/Log.h"

namespace platform {

AndroidActivity& AndroidActivity::Current() {
    static AndroidActivity activity;
    return activity;
}

void AndroidActivity::Call(const std::string& methodName, std::vector<std::string> args) {
    GAME_LOG("AndroidActivity." + methodName);
    calls_.push_back({methodName, std::move(args)});
}

}  // namespace platform
