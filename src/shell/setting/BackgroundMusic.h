#pragma once
#include <functional>

namespace game {

// Where the shell stops and resumes the background music: the sound service once it is wired
// (its StopBgm and its PlayBGM of the current scene's music), nowhere before.
class BackgroundMusic {
public:
    static void SetControl(std::function<void()> stop, std::function<void()> resume) {
        Control() = {std::move(stop), std::move(resume)};
    }
    static void Stop() {
        if (Control().stop) Control().stop();
    }
    static void Resume() {
        if (Control().resume) Control().resume();
    }

private:
    struct Pair {
        std::function<void()> stop;
        std::function<void()> resume;
    };
    static Pair& Control() {
        static Pair pair;
        return pair;
    }
};

}  // namespace game
