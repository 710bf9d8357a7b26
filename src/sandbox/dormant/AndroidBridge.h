#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

// Calls into the phone's activity and the activity's messages back to the game.
class AndroidBridge {
public:
    using Callback = std::function<void()>;

    static void SetCallback(Callback callback);
    static void ToAndroid(const std::string& methodName);
    static void ToAndroid(const std::string& methodName, const std::vector<std::string>& args);
    // Keeps `callback` for the activity's answer, then calls the method with the one parameter.
    static void ToAndroid(const std::string& methodName, const std::string& param, Callback callback);
    // The activity's message: logged, then the kept callback runs when there is one.
    static void ToGame(const std::string& msg);
};

}  // namespace game
