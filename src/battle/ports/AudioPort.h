#pragma once
#include <string>

namespace game {

// The sounds the battle plays by clip name, supplied by the shell's sound manager. Without one
// connected the battle plays nothing.
class AudioPort {
public:
    virtual ~AudioPort() = default;
    virtual void PlayAudio(const std::string& clipName, bool loop, float pitch) = 0;

    static void Connect(AudioPort* audio) { Connected() = audio; }
    static AudioPort* Get() { return Connected(); }

private:
    static AudioPort*& Connected() {
        static AudioPort* audio = nullptr;
        return audio;
    }
};

}  // namespace game
