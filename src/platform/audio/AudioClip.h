#pragma once
#include <string>

#include "platform/assets/AssetObject.h"

namespace platform {

// A sound as data: its name and its length in seconds (nothing is decoded or heard here).
class AudioClip : public AssetObject {
public:
    AudioClip(std::string clipName, float clipLength) : AssetObject(std::move(clipName)), length(clipLength) {}
    float length = 0;
};

}  // namespace platform
