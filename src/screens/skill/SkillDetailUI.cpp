/*
 * Draws one skill in a popup and passes its upgrade and auto-cast requests to the skill
 * controller. Init binds the elements and wires the listeners, SetData stores the skill and calls
 * Draw, and a successful upgrade calls Draw again. Draw reads the skill record, its config rows
 * and the hero's role afresh, so nothing shown is cached. The stored skill may be null: SetData
 * then skips drawing, and both handlers return before using it.
 */
#include "screens/skill/SkillDetailUI.h"

#include <sstream>
#include <string>

#include "combat/records/SkillVo.h"
#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "framework/utils/UIUtils.h"
#include "progression/Controllers.h"
#include "progression/manager/PlayerManager.h"
#include "progression/skill/SkillController.h"
#include "progression/skill/SkillUtils.h"
#include "screens/common/NestedBindings.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
using DetailTable = BindingTable<SkillDetailUIComps>;

// The popup's own elements and those of the cell nested at its SkillCell element.
GAME_CATALOG_TEMPLATE(SkillDetailUI::componentUI.path(),
                      MissingWithNested<SkillDetailUIComps, SkillCellComps>("SkillCell"));

// Needs a loaded player record with its role, as both pointers are dereferenced here. Read it anew
// for each use instead of keeping the reference.
const RoleVo& Role() { return *PlayerManager::Instance().PlayerVo->RoleVo; }

// A cooldown in the general number form (1.5 shows 1.5, 2 shows 2).
std::string Seconds(float cd) {
    // Seven significant digits hide the rounding of a float: 0.1f is really 0.100000001 and still
    // prints as 0.1, where std::to_string would print 0.100000.
    std::ostringstream text;
    text.precision(7);
    text << cd;
    return text.str();
}

std::string CdAndCost(const SkillLevel& level) {
    return "(冷却时间：" + Seconds(level.Cd) + "秒    怒气消耗：" + std::to_string(level.Cost) + ")";
}

// A label absent from the prefab is skipped, which lets Draw write its texts without testing each
// one.
void Write(platform::Text* label, const std::string& value) {
    if (label) label->text = value;
}
}  // namespace

// Built once, at the first call. The second argument is the path below the popup's root, so an
// element moved in the prefab needs its path changed here. The SkillCell entry binds just the root
// of the nested cell.
const DetailTable& SkillDetailUIComps::Table() {
    static const DetailTable table{
        DetailTable::Bind("Dimed", "Dimed", &SkillDetailUIComps::Dimed),
        DetailTable::Bind("Button_Close", "Popup/Button_Close", &SkillDetailUIComps::Button_Close),
        DetailTable::Bind("SkillCell", "Popup/SkillCell", &SkillDetailUIComps::SkillCellRoot),
        DetailTable::Bind("Current", "Popup/Current", &SkillDetailUIComps::Current),
        DetailTable::Bind("Lv0", "Popup/Current/Lv0", &SkillDetailUIComps::Lv0),
        DetailTable::Bind("CDAndCost0", "Popup/Current/CDAndCost0", &SkillDetailUIComps::CDAndCost0),
        DetailTable::Bind("Desc0", "Popup/Current/Desc0", &SkillDetailUIComps::Desc0),
        DetailTable::Bind("Next", "Popup/Next", &SkillDetailUIComps::Next),
        DetailTable::Bind("Lv1", "Popup/Next/Lv1", &SkillDetailUIComps::Lv1),
        DetailTable::Bind("CDAndCost1", "Popup/Next/CDAndCost1", &SkillDetailUIComps::CDAndCost1),
        DetailTable::Bind("Desc1", "Popup/Next/Desc1", &SkillDetailUIComps::Desc1),
        DetailTable::Bind("AttachType", "Popup/AttachType", &SkillDetailUIComps::AttachType),
        DetailTable::Bind("AttachIntensity", "Popup/AttachIntensity", &SkillDetailUIComps::AttachIntensity),
        DetailTable::Bind("Button_Upgrade", "Popup/Button_Upgrade", &SkillDetailUIComps::Button_Upgrade),
        DetailTable::Bind("SkillPoint", "Popup/SkillPoint", &SkillDetailUIComps::SkillPoint),
        DetailTable::Bind("Switch", "Popup/Switch", &SkillDetailUIComps::Switch),
        DetailTable::Bind("AutoCast", "Popup/AutoCast", &SkillDetailUIComps::AutoCast),
        DetailTable::Bind("SkillCount", "Popup/SkillCount", &SkillDetailUIComps::SkillCount),
    };
    return table;
}

// The base binding has to run first, because it fills SkillCellRoot, from which the nested cell is
// then bound. Without that root the cell's labels stay null and Write skips them.
void SkillDetailUIComps::Init(platform::SceneObject* root) {
    Comps<SkillDetailUIComps>::Init(root);
    if (SkillCellRoot) SkillCell.Init(SkillCellRoot->gameObject());
}

void SkillDetailUI::Init() {
    comps = std::make_unique<SkillDetailUIComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    for (auto* close : {comps->Button_Close, comps->Dimed})
        if (close) close->onClick.AddListener([this] { CloseSelf(); });
    if (comps->Button_Upgrade) comps->Button_Upgrade->onClick.AddListener([this] { OnUpgrade(); });
    autoCastSwitch = comps->Switch;
    if (autoCastSwitch) {
        // Set off before the listener is added, so this first value cannot reach OnAutoCast.
        autoCastSwitch->SwitchOn(false, false);
        autoCastSwitch->OnValueChanged.Add([this](bool isOn) { OnAutoCast(isOn); });
    }
}

void SkillDetailUI::OnShow() { SetUIFloat(Consts::UI_ZAxis4BlockModel); }

// Draw dereferences the skill, so the null test here is its guard. After a null skill the old
// texts stay, but the upgrade and auto-cast handlers do nothing.
void SkillDetailUI::SetData(const Args& args) {
    skillVo = args.skill;
    if (skillVo) Draw();
}

// A level without a config row blanks both labels, so no text of a skill shown earlier is left
// behind.
void SkillDetailUI::DrawLevel(int lv, platform::Text* cdAndCost, platform::Text* desc) {
    const auto level = ConfigManager::Instance().tables->TbSkillLevel().Get(skillVo->Id, lv);
    Write(cdAndCost, level ? CdAndCost(*level) : "");
    Write(desc, level ? SkillUtils::GetSkillFormatDesc(*skillVo, lv) : "");
}

void SkillDetailUI::Draw() {
    const Skill& row = *skillVo->SkillConfig();
    const RoleVo& role = Role();
    const int lv = skillVo->Lv();
    SkillCellComps& cell = comps->SkillCell;
    cell.Fill(row);
    Write(cell.Text_Lv, "Lv." + std::to_string(lv) + "/" + std::to_string(row.LvMax));
    const std::string element = Consts::GetElementalName(row.ElementalType);
    // An element without a name is shown as physical.
    Write(comps->AttachType, "元素附着：" + (element.empty() ? std::string("物理") : element));
    Write(comps->AttachIntensity, "元素附着量：" + std::to_string(row.AttachIntensity));
    Write(comps->Lv0, "当前Lv." + std::to_string(lv));
    // A skill not learned has no current level to describe, so both labels are emptied.
    if (skillVo->Enabled()) {
        DrawLevel(lv, comps->CDAndCost0, comps->Desc0);
    } else {
        Write(comps->CDAndCost0, "");
        Write(comps->Desc0, "");
    }
    // The maximum is tested first: at level 5 of 5 no row is looked up, while at level 3 of 5 the
    // row of level 4 must exist as well, or the skill is shown as fully upgraded.
    const bool hasNext =
        lv < row.LvMax && ConfigManager::Instance().tables->TbSkillLevel().Get(skillVo->Id, lv + 1);
    if (hasNext) {
        Write(comps->Lv1, "升级Lv." + std::to_string(lv + 1));
        DrawLevel(lv + 1, comps->CDAndCost1, comps->Desc1);
    } else {
        Write(comps->Lv1, "技能等级已满");
        Write(comps->CDAndCost1, "");
        Write(comps->Desc1, "");
    }
    // Must come after the current level is drawn, because the locked case overwrites CDAndCost0.
    // With NeedLv 10 and a hero of level 8, both labels show level 10 in red.
    const bool locked = role.Lv < row.NeedLv;
    if (locked) {
        Write(comps->SkillPoint, "<color=red>Lv." + std::to_string(row.NeedLv) + "开启</color>");
        Write(comps->CDAndCost0, "<color=red>(Lv." + std::to_string(row.NeedLv) + "开启)</color>");
    } else {
        Write(comps->SkillPoint, "当前剩余技能点：" + std::to_string(role.SkillPoint));
    }
    // Set from the hero's level alone; the skill cap is tested at the tap, in OnUpgrade.
    if (comps->Button_Upgrade) comps->Button_Upgrade->interactable = !locked;
    Write(comps->SkillCount,
          "角色技能数量：" + std::to_string(role.SkillCount()) + "/" + std::to_string(Consts::SkillCountMax));
    if (autoCastSwitch) autoCastSwitch->SwitchOn(skillVo->AutoCast, true);
}

void SkillDetailUI::OnUpgrade() {
    AudioManager::Instance().PlayAudio("Click");
    UIUtils::ButtonDelayTakeEffect(comps->Button_Upgrade);
    if (!skillVo) return;
    // The cap stops new skills only: with the maximum held, a skill already learned can still go
    // up a level.
    if (!skillVo->Enabled() && Role().SkillCount() >= Consts::SkillCountMax) {
        Toast::Show("角色技能数量已满，请先重置~");
        return;
    }
    // A refused upgrade returns false and leaves the drawing as it was.
    if (GetController<SkillController>()->UpgradeSkillLv(skillVo)) Draw();
}

void SkillDetailUI::OnAutoCast(bool isOn) {
    if (!skillVo) return;
    if (isOn && !skillVo->Enabled()) {
        Toast::Show("请先升级技能~");
        // Puts the switch back to match the record. Should this call the listener again, isOn is
        // false and this branch is not taken twice.
        autoCastSwitch->SwitchOn(false, true);
        return;
    }
    GetController<SkillController>()->AutoCast(*skillVo, isOn);
}

}  // namespace game
