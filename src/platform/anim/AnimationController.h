#pragma once
#include <string>
#include <vector>

namespace platform {

// One animation clip as data: its name, length in seconds and whether it loops.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
};

// The clips an animation player can play; each clip is also a state of the same name.
struct AnimationController {
    std::vector<AnimationClip> animationClips;
};

}  // namespace platform
