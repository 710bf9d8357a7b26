#pragma once
#include <string>
#include <vector>

namespace platform {

// The phone's current activity. There is no phone here: every call is recorded, so tests and
// the runner's console can see what was asked of it.
class AndroidActivity {
public:
    struct MethodCall {
        std::string method;
        std::vector<std::string> args;
    };

    static AndroidActivity& Current();

    void Call(const std::string& methodName, std::vector<std::string> args = {});
    const std::vector<MethodCall>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    std::vector<MethodCall> calls_;
};

}  // namespace platform
