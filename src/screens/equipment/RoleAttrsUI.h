#pragma once
#include <array>
#include <memory>
#include <vector>

#include "config/enums/GameEnums.h"
#include "platform/assets/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

struct RoleVo;
class CombatUnitVo;

class RoleAttrsUIComps : public Comps<RoleAttrsUIComps> {
public:
    platform::Button* Dimed = nullptr;
    platform::Button* Button_Close = nullptr;
    platform::Text* Text_Info = nullptr;
    platform::RectTransform* Content = nullptr;
    platform::Text* Text_Title0 = nullptr;
    platform::RectTransform* Content0 = nullptr;
    platform::Text* Text_Title1 = nullptr;
    platform::RectTransform* Content1 = nullptr;
    platform::Text* Text_Title2 = nullptr;
    platform::RectTransform* Content2 = nullptr;

    static const BindingTable<RoleAttrsUIComps>& Table();
};

// One row of the sheet: its alternating backgrounds, the attribute's name and value.
class RoleAttrCellComps : public Comps<RoleAttrCellComps> {
public:
    platform::Image* Frame0 = nullptr;
    platform::Image* Frame1 = nullptr;
    platform::Text* Text_AttrName = nullptr;
    platform::Text* Text_AttrValue = nullptr;

    static const BindingTable<RoleAttrCellComps>& Table();
};

// The hero's combat attributes in three groups: main values, combat rates, element bonuses and
// resistances. Health, attack and defence show their base part and, in green, what equipment,
// bonuses and effects add.
class RoleAttrsUI : public BaseUI {
public:
    static inline const ComponentUIAttribute componentUI{"RoleAttrsUI", "Equip", false};

    platform::Task<void> LoadResources() override;
    void Init() override;
    // [RoleVo]
    struct Args {
        std::shared_ptr<RoleVo> role;
    };
    void SetData(const Args& args);

    // The text of one row for the hero's record.
    static std::string AttrValueText(AttrType type, const CombatUnitVo& record);

    std::unique_ptr<RoleAttrsUIComps> comps;
    std::array<std::vector<AttrType>, 3> attrTypes;
    std::array<std::vector<std::unique_ptr<RoleAttrCellComps>>, 3> roleAttrCellCompsList;
    std::shared_ptr<platform::Template> rowTemplate;
    std::shared_ptr<RoleVo> roleVo;
};

template <>
inline const ComponentUIAttribute* kComponentUI<RoleAttrsUI> = &RoleAttrsUI::componentUI;

}  // namespace game
