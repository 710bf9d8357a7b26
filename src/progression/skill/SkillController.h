#pragma once
#include <memory>
#include <vector>

#include "framework/core/Injector.h"
#include "platform/async/Task.h"

namespace game {

class SkillScreen;
class SkillVo;

// The hero's active skills learned with points: one point raises a skill one level up to its
// maximum; a reset returns every learned level as points. The learned skills, in the order they
// were first learned, are the hero's battle skills and each carries its auto-cast flag.
class SkillController : public IInjectable {
public:
    static constexpr int LearnedSkillType = 1;

    std::shared_ptr<SkillScreen> _skillUI;

    // One record per learnable skill in table order: the learned record itself, else a new one
    // at level 0.
    std::vector<std::shared_ptr<SkillVo>> GetSkillVos() const;
    void ShowSkillUI();
    void ShowSkillDetailUI(const std::shared_ptr<SkillVo>& skillVo);
    // Takes a point and raises the skill a level; a skill learned for the first time joins the
    // learned skills at the end. False, with the reason shown, without points or at the maximum.
    bool UpgradeSkillLv(const std::shared_ptr<SkillVo>& skillVo);
    void ResetSkills();
    void RefreshSkillsLv();
    void AutoCast(SkillVo& skillVo, bool autoCast);

private:
    platform::Task<void> OpenSkillUI();
};

}  // namespace game
