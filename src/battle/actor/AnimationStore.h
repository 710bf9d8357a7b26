#pragma once
#include <string>
#include <vector>

#include "battle/actor/ClipTransition.h"
#include "platform/scene/Component.h"

namespace platform {
class AnimationPlayer;
}

namespace game {

// The clip lists of a model and the selected entry of each, with the plays of their
// transitions on the model's animation player. The store keeps the one play under way and, after
// the player has advanced each frame, fires the events its clip passed.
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
    ClipStatePtr Play(const ClipTransitionPtr& transition, float fadeDuration, FadeMode mode);
    ClipStatePtr PlaySkill(int index);
    ClipStatePtr PlaySkill(int index, float fadeDuration, FadeMode mode);
    const ClipStatePtr& Current() const { return current_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Settings: each list ("IdleClipList", ...) as [{"clip", "fade", "speed"}], each index
    // ("_idleClipIndex", ...).
    void Configure(const nlohmann::json& settings) override;

private:
    ClipStatePtr Start(const ClipTransitionPtr& transition, float fadeDuration, FadeMode mode);
    void StopCurrent();

    platform::AnimationPlayer* _animationPlayer = nullptr;
    ClipStatePtr current_;
};

}  // namespace game
