#pragma once
#include <memory>
#include <vector>

#include "combat/services/AnimationActionController.h"

namespace game::test {

// The battle's actor as the combat model's tests need it: it counts freezes and records the
// shield, animation and skill calls.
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
    bool CheckCastSkill(const std::shared_ptr<SkillVo>&) override { return false; }
    bool CastSkill(const std::shared_ptr<SkillVo>&) override { return false; }
};

}  // namespace game::test
