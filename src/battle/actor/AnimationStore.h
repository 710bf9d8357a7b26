#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/ClipTransition.h"
#include "platform/scene/Component.h"

namespace platform {
class AnimationPlayer;
class AnimationState;
}  // namespace platform

namespace game {

using ClipTransitionPtr = std::shared_ptr<platform::ClipTransition>;
using ClipStatePtr = std::shared_ptr<platform::AnimationState>;

// The clip lists of a model and the selected entry of each, played on the model's animation
// player. The transitions are the model's own: events added to one fire on every later play.
class AnimationStore : public platform::Component {
public:
    using ClipList = std::vector<ClipTransitionPtr>;

    ClipList IdleClipList, WalkClipList, RunClipList, AttackClipList, DieClipList, DizzyClipList,
        DamagedClipList, SkillClipList;
    int _idleClipIndex = 0, _walkClipIndex = 0, _runClipIndex = 0, _attackClipIndex = 0, _dieClipIndex = 0,
        _dizzyClipIndex = 0, _damagedClipIndex = 0, _skillClipIndex = 0;

    platform::AnimationPlayer* AnimationPlayer() const { return _animationPlayer; }

    // The selected entry of each list; none (logged) when the index is outside the list.
    ClipTransitionPtr Idle() const { return Select(IdleClipList, _idleClipIndex, "IdleClipList"); }
    ClipTransitionPtr Walk() const { return Select(WalkClipList, _walkClipIndex, "WalkClipList"); }
    ClipTransitionPtr Run() const { return Select(RunClipList, _runClipIndex, "RunClipList"); }
    ClipTransitionPtr Attack() const { return Select(AttackClipList, _attackClipIndex, "AttackClipList"); }
    ClipTransitionPtr Die() const { return Select(DieClipList, _dieClipIndex, "DieClipList"); }
    ClipTransitionPtr Dizzy() const { return Select(DizzyClipList, _dizzyClipIndex, "DizzyClipList"); }
    ClipTransitionPtr Damaged() const { return Select(DamagedClipList, _damagedClipIndex, "DamagedClipList"); }
    ClipTransitionPtr Skill() const { return Select(SkillClipList, _skillClipIndex, "SkillClipList"); }
    static ClipTransitionPtr Select(const ClipList& list, int index, const char* listName);

    // Plays with the transition's own fade; none without a transition or a player.
    ClipStatePtr Play(const ClipTransitionPtr& transition);
    ClipStatePtr Play(const ClipTransitionPtr& transition, float fadeDuration, platform::FadeMode mode);
    ClipStatePtr PlaySkill(int index);
    ClipStatePtr PlaySkill(int index, float fadeDuration, platform::FadeMode mode);

    void Awake() override;
    // Settings: each list ("IdleClipList", ...) as [{"clip", "fade", "speed"}], each index
    // ("_idleClipIndex", ...).
    void Configure(const nlohmann::json& settings) override;

private:
    platform::AnimationPlayer* _animationPlayer = nullptr;
};

}  // namespace game
