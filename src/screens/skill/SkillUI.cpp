/*
 * Lists skills as cells and keeps their level texts and the two counters in step with the player
 * record. LoadResources fetches the cell template, Init binds and wires the popup, and SetData
 * then fills one cell per skill, reusing cells built earlier. Cells are matched to skills by
 * position, so skillVos and skillCellCompsList share their indices. A tap opens the detail popup
 * through the skill controller, and a rewarded video leads to a reset followed by a redraw of the
 * levels.
 */
#include "screens/skill/SkillUI.h"

#include <string>

#include "combat/records/SkillVo.h"
#include "config/Consts.h"
#include "config/ResConsts.h"
#include "framework/assets/AssetManager.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/pool/ObjectPool.h"
#include "progression/Controllers.h"
#include "progression/manager/PlayerManager.h"
#include "progression/skill/SkillController.h"
#include "screens/common/NestedBindings.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioManager.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using CellTable = BindingTable<SkillCellComps>;
using SkillTable = BindingTable<SkillUIComps>;

// The cell's root is its tap target.
std::vector<ElementBinding> SkillCellMissing(const platform::SceneObject& root) {
    // The table covers the children only. The button on the root is checked separately because
    // SetData fetches it from there and uses it directly.
    auto missing = SkillCellComps::Missing(root);
    AddRootMissing<platform::Button>(missing, root, "SkillCell");
    return missing;
}

GAME_CATALOG_TEMPLATE(SkillUI::componentUI.path(), &SkillUIComps::Missing);
GAME_CATALOG_TEMPLATE("Prefabs/UI/Skill/SkillCell", &SkillCellMissing);

// Needs a loaded player record with its role, as both pointers are dereferenced here.
const RoleVo& Role() { return *PlayerManager::Instance().PlayerVo->RoleVo; }

// A skill above the hero's level shows the level that unlocks it, else its level of the maximum.
std::string LevelText(const SkillVo& skill) {
    // With NeedLv 10, a hero of level 8 sees a red Lv.10; from level 10 on, a skill at level 2 of
    // 5 reads Lv.2/5.
    const Skill& row = *skill.SkillConfig();
    if (Role().Lv < row.NeedLv) return "<color=red>Lv." + std::to_string(row.NeedLv) + "开启</color>";
    return "Lv." + std::to_string(skill.Lv()) + "/" + std::to_string(row.LvMax);
}
}  // namespace

// Paths start at the cell's own root, so the same table serves a cell in the list and one nested
// in another popup. Text_Type lies under TypeIcon and is hidden together with it.
const CellTable& SkillCellComps::Table() {
    static const CellTable table{
        CellTable::Bind("Icon", "Icon", &SkillCellComps::Icon),
        CellTable::Bind("Text_Lv", "Text_Lv", &SkillCellComps::Text_Lv),
        CellTable::Bind("Text_Name", "Text_Name", &SkillCellComps::Text_Name),
        CellTable::Bind("TypeIcon", "TypeIcon", &SkillCellComps::TypeIcon),
        CellTable::Bind("Text_Type", "TypeIcon/Text_Type", &SkillCellComps::Text_Type),
        CellTable::Bind("Energy", "Energy", &SkillCellComps::Energy),
        CellTable::Bind("Text_Energy", "Energy/Text_Energy", &SkillCellComps::Text_Energy),
        CellTable::Bind("MessageBox", "MessageBox", &SkillCellComps::MessageBox),
    };
    return table;
}

void SkillCellComps::Fill(const Skill& row) {
    if (Text_Name) Text_Name->text = row.Name;
    if (Text_Type) Text_Type->text = Consts::GetElementalName(row.ElementalType);
    if (Text_Energy) Text_Energy->text = std::to_string(row.AttachIntensity);
    UIUtils::FillSpriteAsync(Icon, row.Icon);
    // Element 0 means no element: the type icon is hidden and no sprite is asked for.
    const bool elemental = row.ElementalType != 0;
    ActiveUtils::SetActive(TypeIcon ? TypeIcon->gameObject() : nullptr, elemental);
    // Guards the array index: with five icon addresses, element 4 loads its icon and element 5
    // loads none, keeping the sprite the image had.
    if (elemental && row.ElementalType < static_cast<int>(ResConsts::ElementalIconUrls.size()))
        UIUtils::FillSpriteAsync(TypeIcon, ResConsts::ElementalIconUrls[row.ElementalType]);
}

const SkillTable& SkillUIComps::Table() {
    static const SkillTable table{
        SkillTable::Bind("Dimed", "Dimed", &SkillUIComps::Dimed),
        SkillTable::Bind("Button_Close", "Popup/Button_Close", &SkillUIComps::Button_Close),
        SkillTable::Bind("Text_Title", "Popup/Text_Title", &SkillUIComps::Text_Title),
        SkillTable::Bind("Text_Tips", "Popup/Text_Tips", &SkillUIComps::Text_Tips),
        SkillTable::Bind("Content", "Popup/Content", &SkillUIComps::Content),
        SkillTable::Bind("SkillPoint", "Popup/SkillPoint", &SkillUIComps::SkillPoint),
        SkillTable::Bind("Button_Reset", "Popup/Button_Reset", &SkillUIComps::Button_Reset),
        SkillTable::Bind("SkillCount", "Popup/SkillCount", &SkillUIComps::SkillCount),
    };
    return table;
}

// Has to finish before SetData, which builds no cells without the template.
platform::Task<void> SkillUI::LoadResources() {
    cellTemplate_ = co_await AssetManager::Instance().GetTemplate(ResConsts::SkillCellUrl);
}

void SkillUI::Init() {
    comps = std::make_unique<SkillUIComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    for (auto* close : {comps->Button_Close, comps->Dimed})
        if (close) close->onClick.AddListener([this] { CloseSelf(); });
    if (comps->Button_Reset) comps->Button_Reset->onClick.AddListener([this] { OnReset(); });
}

void SkillUI::OnShow() { SetUIFloat(Consts::UI_ZAxis4BlockModel); }

// Grows the list until the index exists: with two cells, index 4 spawns three more. The list never
// shrinks, and since it holds unique_ptrs, a cell's address survives the growth of the vector. An
// older cell may have been hidden by a shorter list, so it is activated again.
SkillCellComps& SkillUI::CellAt(size_t index) {
    while (skillCellCompsList.size() <= index) {
        auto cell = std::make_unique<SkillCellComps>();
        cell->Init(platform::ObjectPool::Spawn(cellTemplate_, comps->Content->gameObject(), false));
        skillCellCompsList.push_back(std::move(cell));
    }
    SkillCellComps& cell = *skillCellCompsList[index];
    cell.transform->SetActive(true);
    return cell;
}

void SkillUI::SetData(const Args& args) {
    skillVos = args.skills;
    // Reused cells still carry the listener of the last showing. Without this a tap would run
    // both, and the older one would open the skill shown before.
    for (auto& cell : skillCellCompsList) cell->transform->GetComponent<platform::Button>()->onClick.RemoveAllListeners();
    if (!cellTemplate_ || !comps->Content) return;
    for (size_t i = 0; i < skillVos.size(); ++i) {
        // A copy of the shared_ptr, which the listener captures too, so the skill lives as long as
        // the tap can ask for it.
        const std::shared_ptr<SkillVo> skill = skillVos[i];
        const Skill& row = *skill->SkillConfig();
        SkillCellComps& cell = CellAt(i);
        cell.Fill(row);
        if (cell.Text_Lv) cell.Text_Lv->text = LevelText(*skill);
        // The message box is shown on the first cell alone; the others hide theirs explicitly,
        // since a prefab or an earlier use may have left it on.
        ActiveUtils::SetActive(cell.MessageBox ? cell.MessageBox->gameObject() : nullptr, i == 0);
        auto* button = cell.transform->GetComponent<platform::Button>();
        button->onClick.AddListener([this, button, skill] {
            AudioManager::Instance().PlayAudio("Click");
            UIUtils::ButtonDelayTakeEffect(button);
            GetController<SkillController>()->ShowSkillDetailUI(skill);
        });
    }
    // Hides the surplus instead of freeing it: after eight skills, a list of five hides cells 5 to
    // 7.
    for (size_t i = skillVos.size(); i < skillCellCompsList.size(); ++i) skillCellCompsList[i]->transform->SetActive(false);
    RefreshCounters();
}

// Both numbers come from the role at the time of the call, so call this again after a change to
// points or skills.
void SkillUI::RefreshCounters() {
    const RoleVo& role = Role();
    if (comps->SkillPoint) comps->SkillPoint->text = "当前剩余技能点：" + std::to_string(role.SkillPoint);
    if (comps->SkillCount)
        comps->SkillCount->text =
            "角色技能数量：" + std::to_string(role.SkillCount()) + "/" + std::to_string(Consts::SkillCountMax);
}

// Rewrites texts only, without touching cells or listeners. Both sizes bound the loop because
// SetData stores the skills even when it returns before building cells.
void SkillUI::RefreshSkillsLv() {
    for (size_t i = 0; i < skillVos.size() && i < skillCellCompsList.size(); ++i)
        if (auto* lv = skillCellCompsList[i]->Text_Lv) lv->text = LevelText(*skillVos[i]);
    RefreshCounters();
}

void SkillUI::OnReset() {
    AudioManager::Instance().PlayAudio("Click");
    UIUtils::ButtonDelayTakeEffect(comps->Button_Reset);
    // The video ends at some later time, so the callback owns a reference to the screen. Capturing
    // `this` alone could leave it pointing at a destroyed screen.
    auto self = std::static_pointer_cast<SkillUI>(shared_from_this());
    SdkAgent::Instance().ShowExpressRewardAd("ADResetSkill", [self] {
        // The reset goes first, as the redraw reads the levels and points it has changed.
        GetController<SkillController>()->ResetSkills();
        self->RefreshSkillsLv();
        AnalyticsAgent::Event("ADResetSkill");
    });
}

}  // namespace game
