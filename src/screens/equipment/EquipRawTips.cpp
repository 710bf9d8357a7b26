/*
 * Shows an equipment design straight from its config row, with no owned item behind it. Init
 * creates the bindings and must run before SetData, which stores the row and lets FillData draw
 * it.
 */
#include "screens/equipment/EquipRawTips.h"

#include "framework/utils/UIUtils.h"
#include "progression/equip/EquipUtils.h"
#include "screens/common/ScreenText.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using EquipRawTipsTable = BindingTable<EquipRawTipsComps>;
GAME_CATALOG_TEMPLATE(EquipRawTips::componentUI.path(), &EquipRawTipsComps::Missing);
}  // namespace

const EquipRawTipsTable& EquipRawTipsComps::Table() {
    // Icon sits inside Frame, so hiding or moving the frame takes the icon with it.
    static const EquipRawTipsTable table{
        EquipRawTipsTable::Bind("Dimed", "Dimed", &EquipRawTipsComps::Dimed),
        EquipRawTipsTable::Bind("txtName", "Content/Top/txtName", &EquipRawTipsComps::txtName),
        EquipRawTipsTable::Bind("txtColor", "Content/Top/txtColor", &EquipRawTipsComps::txtColor),
        EquipRawTipsTable::Bind("Frame", "Content/Middle/Frame", &EquipRawTipsComps::Frame),
        EquipRawTipsTable::Bind("Icon", "Content/Middle/Frame/Icon", &EquipRawTipsComps::Icon),
        EquipRawTipsTable::Bind("AttrName", "Content/Middle/MainAttr/AttrName", &EquipRawTipsComps::AttrName),
        EquipRawTipsTable::Bind("Attr0", "Content/Middle/MainAttr/Attr0", &EquipRawTipsComps::Attr0),
        EquipRawTipsTable::Bind("txtDesc", "Content/Bottom/txtDesc", &EquipRawTipsComps::txtDesc),
    };
    return table;
}

void EquipRawTips::Init() {
    comps = std::make_unique<EquipRawTipsComps>();
    comps->Init(transform());
    if (comps->Dimed) comps->Dimed->onClick.AddListener([this] { CloseSelf(); });
    SetUIFloat(-1500);
}

void EquipRawTips::SetData(const Args& args) {
    equip = args.equip;
    // A null row skips the drawing, and the elements keep what they showed before.
    if (equip) FillData();
}

// Relies on SetData having checked equip, which is dereferenced here without another test.
void EquipRawTips::FillData() {
    const int color = equip->Color;
    ScreenText::SetQuality(comps->txtName, equip->Name, color);
    // Quality name and type name share one label, tinted with the same quality colour as the item
    // name.
    ScreenText::SetQuality(comps->txtColor, EquipUtils::Color2Str(color) + EquipUtils::Type2Str(equip->Type), color);
    ScreenText::FillFrame(comps->Frame, color);
    // The icon is filled asynchronously, like the frame, so the texts do not wait for either
    // sprite.
    UIUtils::FillSpriteAsync(comps->Icon, EquipUtils::BuildEquipIconUrl(*equip));
}

}  // namespace game
