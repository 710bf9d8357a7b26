/*
 * Simulates playback by moving a play head once a frame. Play puts the source in a list of weak
 * handles kept per world, and a main loop system advances the listed sources. Stop only clears the
 * playing flag; the same system drops stopped and destroyed sources after advancing, so the list
 * can briefly hold sources that no longer play.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioLog.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(AudioSource, "AudioSource");
constexpr int kAudioSystemOrder = 2;

}  // namespace

// The sources of the world that are playing, each once, in the order they started, advanced once a
// frame from when the list is made.
struct AudioSource::Playing {
    Playing() {
        MainLoop::AddSystem({kAudioSystemOrder, [](float, float unscaled) {
                                 // Walks a copy, so the loop does not depend on the list staying
                                 // unchanged while sources advance.
                                 for (auto& handle : std::vector(List()))
                                     if (AudioSource* source = handle.Get()) source->Advance(unscaled);
                                 std::erase_if(List(), [](auto& handle) {
                                     AudioSource* source = handle.Get();
                                     // The flag must follow removal from the list, since Join
                                     // searches for an old entry only when it is set.
                                     if (source) source->listed_ = source->playing_;
                                     return !source || !source->listed_;
                                 });
                             }});
    }
    // A source that outlives the list joins the next one when it plays again.
    ~Playing() {
        for (const auto& handle : sources)
            if (AudioSource* source = handle.Get()) source->listed_ = false;
    }
    // A source started again after a stop the frame has not yet seen goes to the end, once.
    static void Join(AudioSource& source) {
        // With A and B listed, stopping and replaying A within a frame gives B, A. Without the
        // erase A would be listed twice and advance at double speed.
        if (source.listed_) std::erase_if(List(), [&](auto& handle) { return handle.Get() == &source; });
        source.listed_ = true;
        List().push_back(Weak<AudioSource>(&source));
    }
    static std::vector<Weak<AudioSource>>& List() { return WorldState<Playing>().sources; }
    std::vector<Weak<AudioSource>> sources;
};

std::vector<AudioSource*> AudioSource::PlayingSources() {
    std::vector<AudioSource*> sources;
    for (auto& handle : Playing::List())
        if (AudioSource* source = handle.Get(); source && source->isPlaying()) sources.push_back(source);
    return sources;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    if (playing_) AudioLog::Record(AudioLog::Action::Stop, *this, clip->name);
    time_ = 0;
    // A restart while playing keeps its place in the list; this test must come before the flag is
    // set.
    if (!playing_) Playing::Join(*this);
    playing_ = true;
    AudioLog::Record(AudioLog::Action::Play, *this, clip->name);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    time_ = 0;
    AudioLog::Record(AudioLog::Action::Stop, *this, clip ? clip->name : std::string());
}

// Describe reads the source's volume, so the scaled value is set just for the log entry and then
// restored. It is clamped too: 0.5 scaled by 3 is logged as 1. The play head and the list are
// untouched.
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    const float before = volume_;
    SetVolume(volume_ * volumeScale);
    AudioLog::Record(AudioLog::Action::OneShot, *this, oneShot->name);
    volume_ = before;
}

void AudioSource::Advance(float unscaledDelta) {
    if (!playing_ || !clip) return;
    // A negative pitch moves the head forward as well.
    time_ += unscaledDelta * std::fabs(pitch);
    // Checked before the loop branch, because fmod by zero gives NaN.
    if (clip->length <= 0) return Stop();
    // Wrapping keeps the overshoot: in a 2 s clip, 1.9 plus 0.3 continues at 0.2.
    if (loop)
        time_ = std::fmod(time_, clip->length);
    else if (time_ >= clip->length)
        Stop();
}

// Applies at every enable, so enabling the source again starts the clip from the beginning.
void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Absent keys keep their current values; a value of the wrong type makes the JSON library throw.
void AudioSource::Configure(const nlohmann::json& settings) {
    loop = settings.value("loop", loop);
    mute = settings.value("mute", mute);
    pitch = settings.value("pitch", pitch);
    spatialBlend = settings.value("spatialBlend", spatialBlend);
    playOnAwake = settings.value("playOnAwake", playOnAwake);
    SetVolume(settings.value("volume", volume_));
}

}  // namespace platform
