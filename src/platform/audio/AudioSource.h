#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace platform {

// Plays a clip on its object. Headless: playing only moves a play head, by real time × pitch, and
// every start and stop is written to the AudioLog. A clip that does not loop stops by itself at its
// end; a looping one plays until stopped. Disabling the source or its object stops it.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float pitch = 1;
    float spatialBlend = 0;  // 0 flat, 1 fully positional
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]

    void Play();  // from the start; nothing without a clip
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    // Every source that plays now, in the order they started.
    static std::vector<AudioSource*> PlayingSources();

    // Moves the play head; called once a frame for every source.
    void Advance(float unscaledDelta);

    void OnEnable() override;
    void OnDisable() override;
    // Settings: "loop", "mute", "pitch", "volume", "spatialBlend", "playOnAwake".
    void Configure(const nlohmann::json& settings) override;

private:
    struct Playing;
    float volume_ = 1;
    float time_ = 0;
    bool playing_ = false;
    bool listed_ = false;  // in the world's list of playing sources
};

}  // namespace platform
