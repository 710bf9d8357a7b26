#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/ports/AudioPort.h"
#include "framework/core/OwnedTimers.h"
#include "framework/core/Singleton.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace platform

namespace game {

// The handle of one playing sound.
struct AudioPlayHandler {
    int id = 0;
    std::string clipName;
    platform::Weak<platform::AudioSource> audioSource;
};

// Sound effects and music by clip name. Sounds play on pooled sources under the kept "AudioRoot";
// a one-shot gives its source back when its clip has run its length of game time. Music changes
// with a one-second fade-out and a one-second fade-in. The music and sound switches of GameConfig
// gate all playback. The clips come from the audio table that AudioConfig hands over.
class AudioManager : public Singleton<AudioManager> {
public:
    using Lookup = std::function<std::shared_ptr<platform::AudioClip>(const std::string&)>;
    struct Settings {
        float volume = 1;
        float pitch = 1;
        float spatialBlend = 0;
        bool mute = false;
        platform::Vector3 position;
    };

    static constexpr const char* HallLoop = "HallLoop";
    static constexpr const char* CombatLoop = "CombatLoop";
    static constexpr float HallVolume = 0.8f;
    static constexpr float CombatVolume = 0.5f;
    static constexpr float FadeSeconds = 1;

    Lookup LoadFunc;
    platform::Weak<platform::SceneObject> audioRootGo;
    std::deque<platform::Weak<platform::AudioSource>> cacheAudioSource;
    std::map<int, AudioPlayHandler> dicAudioSource;
    int curPlayBgmId = -1;
    int audioIdTimer = 0;
    int volumeAudio = 1;
    float volumeBGM = 1;
    // The current scene's name, for the music of the current place (the player record's).
    std::function<std::string()> CurrentScene = [] { return std::string("MainScene"); };

    void OnInit(Lookup lookup);
    std::shared_ptr<AudioPlayHandler> PlayAudio(const std::string& clipName, bool loop = false, float pitch = 1);
    std::shared_ptr<AudioPlayHandler> Play3DAudio(const std::string& clipName, const platform::Vector3& position);
    std::shared_ptr<AudioPlayHandler> RandomPlayAudio(const std::vector<std::string>& names);
    void StopPlayAudio(int id);
    void StopAllAudio();
    void PlayBGM(const std::string& clipName, bool loop, float volume);
    void PlayBGM();
    void StopBgm();
    int VolumeAudio() const { return volumeAudio; }
    void SetVolumeAudio(int volume) { volumeAudio = volume; }
    float VolumeBGM() const { return volumeBGM; }
    void SetVolumeBGM(float volume);
    void OnDisposs();

private:
    friend class Singleton<AudioManager>;
    AudioManager() = default;

    platform::AudioSource* GetAudioSource();
    void GiveBack(platform::AudioSource* source);
    std::shared_ptr<AudioPlayHandler> Play(const std::string& clipName, bool isLoop, const Settings& settings);
    void PlayNewBgm(const std::string& clipName, bool loop);
    void FadeInAudio(int id, float fadeTime, std::function<void()> onComplete);
    void FadeOutAudio(int id, std::string newClip, bool isLoop, float fadeTime,
                      std::function<void(const std::string&, bool)> onComplete);
    platform::AudioSource* SourceOf(int id) const;

    OwnedTimers timers_;
};

// The battle's sounds, played by the sound manager.
class BattleAudio : public AudioPort {
public:
    void PlayAudio(const std::string& clipName, bool loop, float pitch) override {
        AudioManager::Instance().PlayAudio(clipName, loop, pitch);
    }
};

}  // namespace game
