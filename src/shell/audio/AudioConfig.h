#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class AudioClip;
}

namespace game {

// One row of the audio table.
struct AudioItem {
    std::string Key;
    std::shared_ptr<platform::AudioClip> AudioClip;
};

// The audio table of the game: created once at start-up and kept for the run, it hands its
// look-up to the sound manager when it is created.
class AudioConfig : public platform::Component {
public:
    static constexpr const char* TemplatePath = "Prefabs/Common/AudioConfig";

    std::vector<AudioItem> AudioList;

    // The clip of the first row whose key is the name exactly, or none.
    std::shared_ptr<platform::AudioClip> Find(const std::string& clipName) const;

    void Awake() override;
    // Settings: "AudioList" [{"Key", "length"}].
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace game
