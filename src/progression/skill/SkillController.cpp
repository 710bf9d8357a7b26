/*
 * Lists, raises and resets the skills a player buys with points. The learned records belong to the
 * player's role and are shared by pointer with the lists given to the screen, so raising a listed
 * record changes the role's own. A skill not yet learned is listed as a loose record that joins
 * the role when it is first raised.
 */
#include "progression/skill/SkillController.h"

#include <algorithm>

#include "combat/records/SkillVo.h"
#include "config/ConfigManager.h"
#include "framework/core/Port.h"
#include "progression/manager/PlayerManager.h"
#include "progression/player/SaturatingAdd.h"
#include "progression/ports/EconomyScreens.h"
#include "progression/ports/Notices.h"

namespace game {

namespace {

RoleVo& Role() {
    return *PlayerManager::Instance().PlayerVo->RoleVo;
}

}  // namespace

std::vector<std::shared_ptr<SkillVo>> SkillController::GetSkillVos() const {
    std::vector<std::shared_ptr<SkillVo>> list;
    const auto& learned = Role().Skills;
    for (const auto& row : ConfigManager::Instance().tables->TbSkill().DataList()) {
        if (row->Type != LearnedSkillType) continue;
        auto it = std::find_if(learned.begin(), learned.end(), [&](const auto& skill) { return skill->Id == row->Id; });
        list.push_back(it != learned.end() ? *it : std::make_shared<SkillVo>(row->Id, 0));
    }
    return list;
}

void SkillController::ShowSkillUI() {
    // Not waited for: the screen pointer is set only once opening finishes, and until then
    // RefreshSkillsLv has no new screen to refresh.
    OpenSkillUI().Forget();
}

platform::Task<void> SkillController::OpenSkillUI() {
    if (auto* screens = Port<EconomyScreens>::Installed()) _skillUI = co_await screens->ShowSkillUI(GetSkillVos());
}

void SkillController::ShowSkillDetailUI(const std::shared_ptr<SkillVo>& skillVo) {
    if (auto* screens = Port<EconomyScreens>::Installed()) screens->ShowSkillDetailUI(skillVo);
}

bool SkillController::UpgradeSkillLv(const std::shared_ptr<SkillVo>& skillVo) {
    RoleVo& role = Role();
    // Both refusals come before the first change, so a refused upgrade leaves points and level
    // alone.
    if (role.SkillPoint <= 0) {
        ShowToast("技能点不足~");
        return false;
    }
    if (skillVo->Lv() >= skillVo->SkillConfig()->LvMax) {
        ShowToast("技能等级已满~");
        return false;
    }
    skillVo->SetLv(skillVo->Lv() + 1);
    --role.SkillPoint;
    auto& learned = role.Skills;
    if (std::none_of(learned.begin(), learned.end(), [&](const auto& skill) { return skill->Id == skillVo->Id; }))
        learned.push_back(skillVo);
    RefreshSkillsLv();
    ShowToast("技能升级成功~");
    return true;
}

void SkillController::ResetSkills() {
    RoleVo& role = Role();
    for (const auto& skill : role.Skills) {
        role.SkillPoint = SaturatingAdd(role.SkillPoint, skill->Lv());
        // Lists handed out earlier may still hold these records, so each goes back to 0 after its
        // level is refunded and before the role drops it.
        skill->SetLv(0);
    }
    role.Skills.clear();
    ShowToast("重置技能成功~");
}

void SkillController::RefreshSkillsLv() {
    if (_skillUI) _skillUI->RefreshSkillsLv();
}

void SkillController::AutoCast(SkillVo& skillVo, bool autoCast) {
    skillVo.AutoCast = autoCast;
}

}  // namespace game
