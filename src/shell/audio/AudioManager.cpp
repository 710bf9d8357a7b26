/*
 * Plays sounds on reusable sources and tracks them by id in dicAudioSource. Play takes a source
 * from the pool or creates one, sets it up and records it; StopPlayAudio removes the record and
 * returns the source to the pool. Music goes through the same path, with its id in curPlayBgmId
 * and its volume moved by repeating timers that look the source up again on each run. OnInit must
 * come first, since it supplies the clip look-up and the root object.
 */
#include "shell/audio/AudioManager.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "shell/audio/AudioConfig.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(AudioConfig, "AudioConfig");
}  // namespace

// Starts over with an empty pool and a new root. The id counter is not reset, so a one-shot timer
// left from before finds no record under its id and does nothing.
void AudioManager::OnInit(Lookup lookup) {
    cacheAudioSource.clear();
    dicAudioSource.clear();
    volumeAudio = 1;
    volumeBGM = 1;
    curPlayBgmId = -1;
    if (auto* old = audioRootGo.Get()) platform::SceneObject::Destroy(old);
    auto* root = platform::SceneObject::Create("AudioRoot");
    root->DontDestroyOnLoad();
    audioRootGo = root->Handle();
    LoadFunc = std::move(lookup);
}

platform::AudioSource* AudioManager::GetAudioSource() {
    // The pool holds weak handles, so a source may have been destroyed while it waited; such
    // entries are dropped until a live one turns up.
    while (!cacheAudioSource.empty()) {
        platform::AudioSource* pooled = cacheAudioSource.front().Get();
        cacheAudioSource.pop_front();
        if (!pooled) continue;
        pooled->gameObject()->SetActive(true);
        return pooled;
    }
    auto* holder = platform::SceneObject::Create("audio", audioRootGo.Get());
    auto* source = holder->AddComponent<platform::AudioSource>();
    source->spatialBlend = 1;
    source->loop = false;
    return source;
}

void AudioManager::GiveBack(platform::AudioSource* source) {
    source->Stop();
    source->gameObject()->SetActive(false);
    // Added at the back and taken from the front, so the source idle for longest is used next.
    cacheAudioSource.push_back(platform::Weak<platform::AudioSource>(source));
}

std::shared_ptr<AudioPlayHandler> AudioManager::Play(const std::string& clipName, bool isLoop,
                                                     const Settings& settings) {
    platform::AudioSource* source = GetAudioSource();
    // A pooled source still carries the values of its last sound, so all the settings are written
    // again.
    source->SetVolume(settings.volume);
    source->pitch = settings.pitch;
    source->spatialBlend = settings.spatialBlend;
    source->mute = settings.mute;
    source->gameObject()->localPosition = settings.position;
    std::shared_ptr<platform::AudioClip> clip = LoadFunc ? LoadFunc(clipName) : nullptr;
    if (!clip) {
        GAME_LOG_ERROR("can not find the clip: " + clipName);
        // The source was taken before the clip was looked up, so it has to go back or it would
        // stay active outside the pool.
        GiveBack(source);
        return nullptr;
    }
    source->clip = clip;
    source->loop = isLoop;
    source->Play();
    source->gameObject()->SetName(clipName);
    // Ids only grow, so a late stop for an ended sound cannot hit a newer one that reuses the same
    // source.
    const int id = audioIdTimer++;
    auto handle = std::make_shared<AudioPlayHandler>(AudioPlayHandler{id, clipName, platform::Weak<platform::AudioSource>(source)});
    dicAudioSource[id] = *handle;
    if (!isLoop) timers_.Once(clip->length, [this, id] { StopPlayAudio(id); });
    return handle;
}

std::shared_ptr<AudioPlayHandler> AudioManager::PlayAudio(const std::string& clipName, bool loop, float pitch) {
    if (!GameConfig::Current().AudioStartup) return nullptr;
    return Play(clipName, loop, {static_cast<float>(volumeAudio), pitch, 0, false, {}});
}

std::shared_ptr<AudioPlayHandler> AudioManager::Play3DAudio(const std::string& clipName,
                                                            const platform::Vector3& position) {
    if (!GameConfig::Current().AudioStartup) return nullptr;
    return Play(clipName, false, {static_cast<float>(volumeAudio), 1, 1, false, position});
}

std::shared_ptr<AudioPlayHandler> AudioManager::RandomPlayAudio(const std::vector<std::string>& names) {
    if (names.empty()) return nullptr;
    return PlayAudio(names[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(names.size())))]);
}

// An id of -1, meaning no music, is not in the map because ids start at 0; it yields null like a
// sound that has ended.
platform::AudioSource* AudioManager::SourceOf(int id) const {
    auto found = dicAudioSource.find(id);
    return found == dicAudioSource.end() ? nullptr : found->second.audioSource.Get();
}

// A source already back in the pool (its one-shot ended before) is not pooled twice.
void AudioManager::StopPlayAudio(int id) {
    auto found = dicAudioSource.find(id);
    if (found == dicAudioSource.end()) return;
    platform::AudioSource* source = found->second.audioSource.Get();
    const bool pooled = std::any_of(cacheAudioSource.begin(), cacheAudioSource.end(),
                                    [source](const auto& cached) { return cached.Get() == source; });
    if (source && !pooled) GiveBack(source);
    dicAudioSource.erase(id);
}

void AudioManager::StopAllAudio() {
    // StopPlayAudio erases from the map, so the ids are copied first to keep the loop's iterator
    // valid.
    std::vector<int> ids;
    for (const auto& [id, handle] : dicAudioSource) ids.push_back(id);
    for (int id : ids) StopPlayAudio(id);
}

void AudioManager::PlayBGM(const std::string& clipName, bool loop, float volume) {
    if (!GameConfig::Current().MusicStartup) return;
    // Set before any fade starts, because both fades read volumeBGM while they run.
    volumeBGM = volume;
    platform::AudioSource* current = SourceOf(curPlayBgmId);
    if (current) current->SetVolume(volume);
    if (!current) return PlayNewBgm(clipName, loop);
    // The old music keeps its id during the fade-out; PlayNewBgm stops it when the fade is over
    // and only then starts the next clip.
    FadeOutAudio(curPlayBgmId, clipName, loop, FadeSeconds,
                 [this](const std::string& next, bool nextLoop) { PlayNewBgm(next, nextLoop); });
}

void AudioManager::PlayBGM() {
    if (CurrentScene() == "MainScene")
        PlayBGM(HallLoop, true, HallVolume);
    else
        PlayBGM(CombatLoop, true, CombatVolume);
}

void AudioManager::StopBgm() {
    if (curPlayBgmId < 0 || !dicAudioSource.contains(curPlayBgmId)) return;
    StopPlayAudio(curPlayBgmId);
    curPlayBgmId = -1;
}

void AudioManager::SetVolumeBGM(float volume) {
    volumeBGM = volume;
    if (platform::AudioSource* current = SourceOf(curPlayBgmId)) current->SetVolume(volume);
}

void AudioManager::PlayNewBgm(const std::string& clipName, bool loop) {
    StopBgm();
    // Starts muted so that nothing is heard at full volume before FadeInAudio sets the volume to 0
    // and unmutes. The old music is already stopped, so an unknown clip leaves silence.
    auto handle = Play(clipName, loop, {volumeBGM, 1, 0, true, {}});
    if (!handle) return;
    curPlayBgmId = handle->id;
    FadeInAudio(curPlayBgmId, FadeSeconds, nullptr);
}

void AudioManager::FadeInAudio(int id, float fadeTime, std::function<void()> onComplete) {
    platform::AudioSource* source = SourceOf(id);
    if (!source) {
        if (onComplete) onComplete();
        return;
    }
    source->SetVolume(0);
    source->mute = false;
    const double start = platform::Time::TimeSinceStart();
    // The callback needs its own timer id to remove itself, but the id is known only when Repeat
    // returns; the shared int carries it in.
    auto timer = std::make_shared<int>(0);
    *timer = timers_.Repeat(0, [this, id, fadeTime, start, timer, onComplete] {
        platform::AudioSource* faded = SourceOf(id);
        const float elapsed = static_cast<float>(platform::Time::TimeSinceStart() - start);
        if (faded && elapsed <= fadeTime) {
            // The share of time passed is capped at volumeBGM. With a volume of 0.8 and a fade of
            // 1 second, the sound is at 0.5 after half a second, reaches 0.8 after 0.8 seconds and
            // stays there.
            faded->SetVolume(std::clamp(elapsed / fadeTime, 0.0f, volumeBGM));
            return;
        }
        timers_.Remove(*timer);
        if (faded) faded->SetVolume(volumeBGM);
        if (onComplete) onComplete();
    });
}

void AudioManager::FadeOutAudio(int id, std::string newClip, bool isLoop, float fadeTime,
                                std::function<void(const std::string&, bool)> onComplete) {
    // With nothing to fade, the next clip starts at once.
    if (!SourceOf(id)) return onComplete(newClip, isLoop);
    const double start = platform::Time::TimeSinceStart();
    auto timer = std::make_shared<int>(0);
    *timer = timers_.Repeat(0, [this, id, newClip, isLoop, fadeTime, start, timer, onComplete] {
        platform::AudioSource* faded = SourceOf(id);
        const float elapsed = static_cast<float>(platform::Time::TimeSinceStart() - start);
        // A source that disappears during the fade ends it early, and the new clip still starts.
        if (faded && elapsed <= fadeTime) {
            // With a volume of 0.8 and a fade of 1 second, this gives 0.3 after half a second and
            // 0 from 0.8 seconds on.
            faded->SetVolume(volumeBGM - std::clamp(elapsed / fadeTime, 0.0f, volumeBGM));
            return;
        }
        timers_.Remove(*timer);
        if (faded) faded->SetVolume(0);
        onComplete(newClip, isLoop);
    });
}

void AudioManager::OnDisposs() {
    cacheAudioSource.clear();
    dicAudioSource.clear();
    curPlayBgmId = -1;
    if (auto* root = audioRootGo.Get()) platform::SceneObject::Destroy(root);
    audioRootGo = nullptr;
}

}  // namespace game
