#pragma once
#include <string>
#include <vector>

namespace platform {

class AudioSource;

// What the audio sources did, in order: every start (a play or a one-shot) and every stop, with
// the clip and the source's settings at that moment. Tests and the console read it.
class AudioLog {
public:
    enum class Action { Play, OneShot, Stop };
    struct Entry {
        Action action;
        std::string clip;
        std::string source;  // the source's object name
        bool loop;
        float pitch;
        float volume;
        bool mute;
        float spatialBlend;
    };

    static void Record(Action action, const AudioSource& source, const std::string& clip);
    static const std::vector<Entry>& Entries();
    // The clips started (played or one-shot), in order.
    static std::vector<std::string> Started();
    // Every source that is playing now, with its current settings.
    static std::vector<Entry> Playing();
    static void Clear();
};

}  // namespace platform
