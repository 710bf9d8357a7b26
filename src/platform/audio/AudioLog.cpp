/*
 * Appends a snapshot of a source for each recorded start or stop to a list kept in the world's
 * state. Entries hold copies, so later changes to the source leave them as they were. Playing does
 * not read that list: it describes the sources that play at the time of the call.
 */
#include "platform/audio/AudioLog.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/core/ServiceRegistry.h"

namespace platform {
namespace {
struct Entries {
    std::vector<AudioLog::Entry> recorded;
};
std::vector<AudioLog::Entry>& Recorded() { return WorldState<Entries>().recorded; }

AudioLog::Entry Describe(AudioLog::Action action, const AudioSource& source, const std::string& clip) {
    // A source without an object is logged under an empty name.
    return {action,
            clip,
            source.gameObject() ? source.gameObject()->Name() : std::string(),
            source.loop,
            source.pitch,
            source.volume(),
            source.mute,
            source.spatialBlend};
}
}  // namespace

void AudioLog::Record(Action action, const AudioSource& source, const std::string& clip) {
    Recorded().push_back(Describe(action, source, clip));
}

// This refers to the live list, so a later Record can invalidate iterators into it.
const std::vector<AudioLog::Entry>& AudioLog::Entries() {
    return Recorded();
}

std::vector<std::string> AudioLog::Started() {
    std::vector<std::string> clips;
    for (const Entry& e : Recorded())
        if (e.action != Action::Stop) clips.push_back(e.clip);
    return clips;
}

std::vector<AudioLog::Entry> AudioLog::Playing() {
    std::vector<Entry> playing;
    // A source whose clip was taken away while playing is left out.
    for (AudioSource* source : AudioSource::PlayingSources())
        if (source->clip) playing.push_back(Describe(Action::Play, *source, source->clip->name));
    return playing;
}

void AudioLog::Clear() {
    Recorded().clear();
}

}  // namespace platform
