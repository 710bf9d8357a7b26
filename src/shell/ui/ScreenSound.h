#pragma once
#include <functional>
#include <string>

namespace game {

// Where the screens' pop and close sounds go: the sound service once it is wired, nowhere before.
class ScreenSound {
public:
    using Sink = std::function<void(const std::string& clip)>;
    static void SetSink(Sink sink) { Current() = std::move(sink); }
    static void Play(const std::string& clip) {
        if (Current()) Current()(clip);
    }

private:
    static Sink& Current() {
        static Sink sink;
        return sink;
    }
};

}  // namespace game
