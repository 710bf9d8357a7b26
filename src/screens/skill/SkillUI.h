#pragma once
#include <memory>
#include <vector>

#include "config/tables/SkillRows.h"
#include "platform/assets/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ports/EconomyScreens.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

class SkillController;

// One skill cell: in the skill list and nested in the skill detail popup. Its root is the tap target.
class SkillCellComps : public Comps<SkillCellComps> {
public:
    platform::Image* Icon = nullptr;
    platform::Text* Text_Lv = nullptr;
    platform::Text* Text_Name = nullptr;
    platform::Image* TypeIcon = nullptr;
    platform::Text* Text_Type = nullptr;
    platform::RectTransform* Energy = nullptr;
    platform::Text* Text_Energy = nullptr;
    platform::RectTransform* MessageBox = nullptr;

    static const BindingTable<SkillCellComps>& Table();
    // Name, element, attach amount and icons of the skill row (the level text is the caller's).
    void Fill(const Skill& row);
};

class SkillUIComps : public Comps<SkillUIComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Button* Button_Close = nullptr;
    platform::Text* Text_Title = nullptr;
    platform::Text* Text_Tips = nullptr;
    platform::RectTransform* Content = nullptr;
    platform::Text* SkillPoint = nullptr;
    platform::Button* Button_Reset = nullptr;
    platform::Text* SkillCount = nullptr;

    static const BindingTable<SkillUIComps>& Table();
};

// The hero's learnable skills, one cell each with its level or the hero level that unlocks it,
// the skill points left and the skills held out of four. A cell opens its detail; the reset after
// a rewarded video gives every learned level back as points.
class SkillUI : public BaseUI, public SkillScreen {
public:
    static inline const ComponentUIAttribute componentUI{"SkillUI", "Skill", false};

    platform::Task<void> LoadResources() override;
    void Init() override;
    void OnShow() override;
    // [list of SkillVo]
    struct Args {
        std::vector<std::shared_ptr<SkillVo>> skills;
    };
    void SetData(const Args& args);
    void RefreshSkillsLv() override;

    std::unique_ptr<SkillUIComps> comps;
    std::vector<std::shared_ptr<SkillVo>> skillVos;
    std::vector<std::unique_ptr<SkillCellComps>> skillCellCompsList;

private:
    SkillCellComps& CellAt(size_t index);
    void RefreshCounters();
    void OnReset();

    std::shared_ptr<platform::Template> cellTemplate_;
};

template <>
inline const ComponentUIAttribute* kComponentUI<SkillUI> = &SkillUI::componentUI;

}  // namespace game
