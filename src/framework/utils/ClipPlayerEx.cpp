/*
 * Looks up clip lengths and starts cross-fades on an animation player; the name overload hashes
 * the state name and leaves the work to the hash overload.
 */
#include "framework/utils/ClipPlayerEx.h"

using platform::AnimationPlayer;

namespace game {

float ClipPlayerEx::GetClipLength(const AnimationPlayer* player, const std::string& clip) {
    if (!player || clip.empty() || !player->Controller()) return 0;
    for (const auto& candidate : player->Controller()->animationClips)
        if (candidate.name == clip) return candidate.length;
    return 0;
}

void ClipPlayerEx::ForceCrossFade(AnimationPlayer* player, const std::string& name, float transitionDuration,
                                  int layer, float normalizedTime) {
    ForceCrossFade(player, AnimationPlayer::StringToHash(name), transitionDuration, layer, normalizedTime);
}

void ClipPlayerEx::ForceCrossFade(AnimationPlayer* player, int stateHash, float transitionDuration, int layer,
                                  float normalizedTime) {
    if (!player) return;
    // Zero time step: the player is evaluated without moving the animation on, before its
    // transition is queried.
    player->Update(0);
    if (player->IsInTransition(layer)) {
        // The target is read before Play, which replaces the transition it is read from; Play then
        // resumes it at the time it had already reached.
        const platform::AnimationStateInfo target = player->GetNextStateInfo(layer);
        player->Play(target.nameHash, layer, target.normalizedTime);
        player->Update(0);
    }
    player->CrossFade(stateHash, transitionDuration, layer, normalizedTime);
}

}  // namespace game
