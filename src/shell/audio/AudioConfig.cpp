/*
 * Keeps the clips by key and lends its search to AudioManager; the look-up reads AudioList at the
 * moment of the call, so rows that Configure sets after Awake are found too.
 */
#include "shell/audio/AudioConfig.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/scene/SceneObject.h"
#include "shell/audio/AudioManager.h"

namespace game {

std::shared_ptr<platform::AudioClip> AudioConfig::Find(const std::string& clipName) const {
    for (const auto& item : AudioList)
        if (item.Key == clipName) return item.AudioClip;
    return nullptr;
}

void AudioConfig::Awake() {
    gameObject()->DontDestroyOnLoad();
    // The manager can hold this function longer than the component lives; the weak handle then
    // yields no clip.
    AudioManager::Instance().OnInit([weak = platform::Weak<AudioConfig>(this)](const std::string& name) {
        auto* config = weak.Get();
        return config ? config->Find(name) : nullptr;
    });
}

void AudioConfig::Configure(const nlohmann::json& settings) {
    AudioList.clear();
    for (const auto& row : settings.value("AudioList", nlohmann::json::array())) {
        const auto key = row.at("Key").get<std::string>();
        AudioList.push_back({key, std::make_shared<platform::AudioClip>(key, row.value("length", 0.0f))});
    }
}

}  // namespace game
