#pragma once
#include <memory>
#include <vector>

#include "combat/ports/AnimationActionController.h"

namespace game::test {

// The battle's actor as the combat model's tests need it: freezing marks the unit, the shield
// set-up puts the shield's gauge on the aura, and the calls are counted.
class TestActor : public AnimationActionController {
public:
    int freezeCalls = 0;
    int unfreezeCalls = 0;
    bool frozen = false;
    std::vector<int> playedSkills;
    int attacksPlayed = 0;

    void Freeze() override;
    void Unfreeze() override;
    void PlayAttack(std::function<void()> onEnd, std::function<void()> onHit) override;
    void PlaySkill(int skillAnimationIndex) override { playedSkills.push_back(skillAnimationIndex); }
    void ConfigShield(int shieldId, ElementalType elementalType, float attachUnit) override;
    void CleanupShield() override;
    void StarDizzy() override {}
    platform::SceneObject* HitSlot() const override { return nullptr; }
    // Enough anger for the level's cost and the skill caster's own check.
    bool CheckCastSkill(const std::shared_ptr<SkillVo>& skill) override;
    // Takes the cost from the anger, then casts.
    bool CastSkill(const std::shared_ptr<SkillVo>& skill) override;
};

}  // namespace game::test
