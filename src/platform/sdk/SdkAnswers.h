#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Where the stand-in SDKs take the outcome of each call. A call names its setting; the setting
// holds a comma list of outcomes used one per call in turn, the last one repeating ("skip,watch":
// the first video is closed early, every later one watched). The value "ask" holds the call
// until the front end answers it. The outcome is always delivered through the SDK worker.
// Ask reads a setting, so it runs on the main thread; Pending and Answer may run on any thread.
class SdkAnswers {
public:
    using Complete = std::function<void(const std::string& outcome)>;

    struct Prompt {
        int id = 0;
        std::string topic;  // "ad", "login", "age"
    };

    // Takes the next outcome of `settingKey` (or `fallback` when unset) and completes the call
    // with it on the worker, or holds the call under `topic` when the setting says "ask".
    static void Ask(std::string_view topic, std::string_view settingKey, std::string_view fallback,
                    Complete complete);

    // The held calls, oldest first.
    static std::vector<Prompt> Pending();
    // Completes the oldest held call of `topic` with `outcome`; false when none is held.
    static bool Answer(std::string_view topic, const std::string& outcome);

    // Forgets the held calls and the positions in the scripted lists.
    static void Reset();
};

}  // namespace platform
