#pragma once
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/skill/SkillUI.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"
#include "shell/widgets/Switch.h"

namespace game {

class SkillController;
class SkillVo;

class SkillDetailUIComps : public Comps<SkillDetailUIComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Button* Button_Close = nullptr;
    platform::RectTransform* SkillCellRoot = nullptr;
    SkillCellComps SkillCell;
    platform::RectTransform* Current = nullptr;
    platform::Text* Lv0 = nullptr;
    platform::Text* CDAndCost0 = nullptr;
    platform::Text* Desc0 = nullptr;
    platform::RectTransform* Next = nullptr;
    platform::Text* Lv1 = nullptr;
    platform::Text* CDAndCost1 = nullptr;
    platform::Text* Desc1 = nullptr;
    platform::Text* AttachType = nullptr;
    platform::Text* AttachIntensity = nullptr;
    platform::Button* Button_Upgrade = nullptr;
    platform::Text* SkillPoint = nullptr;
    game::Switch* Switch = nullptr;
    platform::Text* AutoCast = nullptr;
    platform::Text* SkillCount = nullptr;

    static const BindingTable<SkillDetailUIComps>& Table();
    // The popup's elements, then the nested cell's.
    void Init(platform::SceneObject* root);
};

// One skill in detail: the current and next level's cooldown, anger cost and description, the
// points and skills held, the upgrade (refused for a fifth skill) and the auto-cast switch
// (refused for a skill not learned).
class SkillDetailUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"SkillDetailUI", "Skill", false};

    void Init() override;
    void OnShow() override;
    // [SkillVo]
    struct Args {
        std::shared_ptr<SkillVo> skill;
    };
    void SetData(const Args& args);

    std::unique_ptr<SkillDetailUIComps> comps;
    std::shared_ptr<SkillVo> skillVo;
    game::Switch* autoCastSwitch = nullptr;

private:
    void Draw();
    void DrawLevel(int lv, platform::Text* cdAndCost, platform::Text* desc);
    void OnUpgrade();
    void OnAutoCast(bool isOn);
};

template <>
inline const ComponentUIAttribute* kComponentUI<SkillDetailUI> = &SkillDetailUI::componentUI;

}  // namespace game
