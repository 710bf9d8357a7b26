#pragma once
#include <string>

#include "framework/core/Port.h"

namespace game {

// The sounds the battle plays by clip name, supplied by the shell's sound manager through
// Port<AudioPort>. While none is installed the battle plays nothing.
class AudioPort {
public:
    virtual ~AudioPort() = default;
    virtual void PlayAudio(const std::string& clipName, bool loop, float pitch) = 0;

    // A sound of the battle, once at pitch 1, when a sound manager is installed.
    static void PlayOnce(const std::string& clipName) {
        if (AudioPort* audio = Port<AudioPort>::Installed()) audio->PlayAudio(clipName, false, 1);
    }
};

}  // namespace game
