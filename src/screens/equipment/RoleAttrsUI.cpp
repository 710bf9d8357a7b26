/*
 * Builds the attribute rows once from a template, then refills their texts for whichever hero it
 * is handed. LoadResources has to finish before Init, because Init spawns the rows from
 * rowTemplate. Init fills attrTypes and roleAttrCellCompsList side by side, and SetData later
 * pairs the two by group and index to write names and values. The opening of the sheet thus costs
 * the spawning, while a change of hero costs just new texts and a layout rebuild.
 */
#include "screens/equipment/RoleAttrsUI.h"

#include "combat/attr/AttrUtils.h"
#include "combat/attr/CombatUnitVo.h"
#include "config/ResConsts.h"
#include "framework/assets/AssetManager.h"
#include "platform/pool/ObjectPool.h"
#include "platform/ui/ContentSizeFitter.h"
#include "progression/equip/EquipUtils.h"
#include "progression/manager/PlayerManager.h"
#include "progression/player/RoleVo.h"
#include "screens/common/ScreenText.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using SheetTable = BindingTable<RoleAttrsUIComps>;
using RowTable = BindingTable<RoleAttrCellComps>;
GAME_CATALOG_TEMPLATE(RoleAttrsUI::componentUI.path(), &RoleAttrsUIComps::Missing);
GAME_CATALOG_TEMPLATE("Prefabs/UI/Equip/RoleAttrCell", &RoleAttrCellComps::Missing);

// The plus sign stays outside the colour tag, so just the number is green: 1200 and 300 give "1200
// +<color=green>300</color>". A zero extra is still printed.
std::string WithExtra(int base, int extra) {
    return std::to_string(base) + "  +<color=green>" + std::to_string(extra) + "</color>";
}
}  // namespace

const SheetTable& RoleAttrsUIComps::Table() {
    constexpr const char* content = "Popup/Scroll View/Viewport/Content";
    // Prefixes the scroll content's path, so "Content0" becomes "Popup/Scroll
    // View/Viewport/Content/Content0".
    auto in = [content](const char* child) { return std::string(content) + "/" + child; };
    static const SheetTable table{
        SheetTable::Bind("Dimed", "Dimed", &RoleAttrsUIComps::Dimed),
        SheetTable::Bind("Button_Close", "Popup/Button_Close", &RoleAttrsUIComps::Button_Close),
        SheetTable::Bind("Text_Info", "Popup/Text_Info", &RoleAttrsUIComps::Text_Info),
        SheetTable::Bind("Content", content, &RoleAttrsUIComps::Content),
        SheetTable::Bind("Text_Title0", in("Text_Title0"), &RoleAttrsUIComps::Text_Title0),
        SheetTable::Bind("Content0", in("Content0"), &RoleAttrsUIComps::Content0),
        SheetTable::Bind("Text_Title1", in("Text_Title1"), &RoleAttrsUIComps::Text_Title1),
        SheetTable::Bind("Content1", in("Content1"), &RoleAttrsUIComps::Content1),
        SheetTable::Bind("Text_Title2", in("Text_Title2"), &RoleAttrsUIComps::Text_Title2),
        SheetTable::Bind("Content2", in("Content2"), &RoleAttrsUIComps::Content2),
    };
    return table;
}

const RowTable& RoleAttrCellComps::Table() {
    static const RowTable table{
        RowTable::Bind("Frame0", "Frame0", &RoleAttrCellComps::Frame0),
        RowTable::Bind("Frame1", "Frame1", &RoleAttrCellComps::Frame1),
        RowTable::Bind("Text_AttrName", "Text_AttrName", &RoleAttrCellComps::Text_AttrName),
        RowTable::Bind("Text_AttrValue", "Text_AttrValue", &RoleAttrCellComps::Text_AttrValue),
    };
    return table;
}

platform::Task<void> RoleAttrsUI::LoadResources() {
    rowTemplate = co_await AssetManager::Instance().GetTemplate(ResConsts::RoleAttrCellUrl);
}

void RoleAttrsUI::Init() {
    comps = std::make_unique<RoleAttrsUIComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    using A = AttrType;
    // The order here is the order on the sheet, and an attribute's index within its group is also
    // its row's index. Adding or moving an entry needs no other change in this class.
    attrTypes = {{
        {A::HP, A::Attack, A::Defense, A::ElementalMastery, A::PowerMax},
        {A::CriticalRate, A::CriticalDamageRate, A::Counter, A::Dodge, A::Suck, A::CoolingDown},
        {A::WaterBonus, A::WaterResistance, A::FireBonus, A::FireResistance, A::IceBonus, A::IceResistance,
         A::ThunderBonus, A::ThunderResistance, A::GrassBonus, A::GrassResistance, A::WindBonus, A::WindResistance,
         A::PhysicalBonus, A::PhysicalResistance},
    }};
    // Same order as the groups above, since both are indexed by group.
    const std::array<platform::RectTransform*, 3> containers{comps->Content0, comps->Content1, comps->Content2};
    for (size_t group = 0; group < attrTypes.size(); ++group) {
        // A skipped group keeps an empty row list, which SetData then passes over.
        if (!rowTemplate || !containers[group]) continue;
        for (size_t i = 0; i < attrTypes[group].size(); ++i) {
            auto* row = platform::ObjectPool::Spawn(rowTemplate, containers[group]->gameObject(), false);
            auto cell = std::make_unique<RoleAttrCellComps>();
            cell->Init(row);
            // The stripes start again in each group: row 0 shows Frame0, row 1 Frame1, row 2
            // Frame0.
            ScreenText::SetShown(cell->Frame0, i % 2 == 0);
            ScreenText::SetShown(cell->Frame1, i % 2 == 1);
            roleAttrCellCompsList[group].push_back(std::move(cell));
        }
    }
    if (comps->Button_Close) comps->Button_Close->onClick.AddListener([this] { CloseSelf(); });
    // The dimmed background closes the sheet too, as it does the other popups.
    if (comps->Dimed) comps->Dimed->onClick.AddListener([this] { CloseSelf(); });
}

std::string RoleAttrsUI::AttrValueText(AttrType type, const CombatUnitVo& record) {
    // Three attributes have a base and an extra part to print apart; the others are formatted as
    // one value with the "0.0" pattern.
    switch (type) {
        case AttrType::HP: return WithExtra(record.MaxHealthBase(), record.MaxHealthExtra());
        case AttrType::Attack: return WithExtra(record.AttackBase(), record.AttackExtra());
        case AttrType::Defense: return WithExtra(record.DefenseBase(), record.DefenseExtra());
        default: return AttrUtils::GetAttrValueStr(type, record, "0.0", true);
    }
}

void RoleAttrsUI::SetData(const Args& args) {
    // Stored before the checks, so roleVo can already name a new hero while the rows still show
    // the previous one.
    roleVo = args.role;
    if (!roleVo) return;
    auto record = PlayerManager::Instance().GetMember(roleVo->Id);
    if (!record) return;  // no combat record for the role: the sheet keeps what it showed
    for (size_t group = 0; group < attrTypes.size(); ++group) {
        const auto& rows = roleAttrCellCompsList[group];
        // Bounded by the rows that were spawned and not by attrTypes, which is filled even for a
        // group without rows.
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->Text_AttrName) rows[i]->Text_AttrName->text = EquipUtils::GetAttrName(attrTypes[group][i]);
            if (rows[i]->Text_AttrValue) rows[i]->Text_AttrValue->text = AttrValueText(attrTypes[group][i], *record);
        }
    }
    if (comps->Content) {
        // The new texts can change the content's size, so the layout is rebuilt at once and the
        // scroll offset is put back to zero afterwards.
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*comps->Content);
        comps->Content->gameObject()->localPosition.y = 0;
    }
    SetUIFloat(-1500);
}

}  // namespace game
