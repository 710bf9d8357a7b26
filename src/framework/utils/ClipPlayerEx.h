#pragma once
#include <string>

#include "platform/anim/AnimationPlayer.h"

namespace game {

// Helpers of the animation player.
class ClipPlayerEx {
public:
    // Length in seconds of the first clip of the player's controller named `clip`; 0 without a
    // player, a name, a controller or a matching clip.
    static float GetClipLength(const platform::AnimationPlayer* player, const std::string& clip);
    // Cross-fades even while the layer is still in a transition: the transition under way first
    // jumps to its target, then the new cross-fade starts from there.
    static void ForceCrossFade(platform::AnimationPlayer* player, const std::string& name, float transitionDuration,
                               int layer = 0, float normalizedTime = platform::AnimationPlayer::kFromStart);
    static void ForceCrossFade(platform::AnimationPlayer* player, int stateHash, float transitionDuration,
                               int layer = 0, float normalizedTime = platform::AnimationPlayer::kFromStart);
};

}  // namespace game
