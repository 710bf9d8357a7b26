/*
 * Fills rune cards and runs the popup for one owned rune, with its removal, its upgrade after a
 * rewarded ad and its auto-cast switch. Init binds the popup and its nested card, then SetData
 * stores the rune and ConfigRuneDetailCell draws everything that depends on it. The handlers act
 * on that stored rune through the controllers; an upgrade then draws the popup again and refreshes
 * the rune pick below it. FillRuneDetailCell works from just a card and a rune, without the
 * popup's state.
 */
#include "screens/abyss/RuneDetailUI.h"

#include <string>

#include "config/Consts.h"
#include "config/ResConsts.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/UIUtils.h"
#include "progression/Controllers.h"
#include "progression/abyss/AbyssController.h"
#include "progression/records/AbyssVo.h"
#include "progression/skill/SkillController.h"
#include "progression/skill/SkillUtils.h"
#include "screens/abyss/AbyssShopUI.h"
#include "screens/abyss/RuneFacts.h"
#include "screens/abyss/Drawing.h"
#include "screens/common/NestedBindings.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioManager.h"
#include "shell/sdk/SdkAgent.h"
#include "shell/ui/BindingCatalog.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Alert.h"
#include "shell/widgets/Switch.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
using abyssui::ObjectOf;
using abyssui::TemplateKey;
using abyssui::Write;
using CellTable = BindingTable<RuneDetailCellComps>;
using DetailTable = BindingTable<RuneDetailUIComps>;

// The card's root is its tap target.
std::vector<ElementBinding> RuneDetailCellMissing(const platform::SceneObject& root) {
    auto missing = RuneDetailCellComps::Missing(root);
    // The binding table lists only named elements below the root, so the root's button, which
    // Button() relies on, is checked separately.
    AddRootMissing<platform::Button>(missing, root, "RuneDetailCell");
    return missing;
}

std::vector<ElementBinding> RuneDetailMissing(const platform::SceneObject& root) {
    auto missing = RuneDetailUIComps::Missing(root);
    // The popup's own table stops at the card's root. This adds the card's elements, looked up
    // under that nested object.
    AddNestedMissing<RuneDetailUIComps, RuneDetailCellComps>(missing, root, "RuneDetailCell");
    return missing;
}

GAME_CATALOG_TEMPLATE(RuneDetailUI::componentUI.path(), &RuneDetailMissing);
GAME_CATALOG_TEMPLATE(TemplateKey(ResConsts::RuneDetailCellUrl), &RuneDetailCellMissing);

// The rune pick under the popup shows the new level at once.
void RefreshOwnedRows() {
    const auto shop = UIManager::Instance().Find<AbyssShopUI>();
    // Finding the screen is not enough, as it may exist without being on display; the refresh is
    // skipped then.
    if (shop && shop->isShowing()) shop->RefreshRuneCells();
}

const platform::Color kBelowMax{0, 1, 0, 1};
const platform::Color kAtMax{1, 0, 0, 1};

}  // namespace

const CellTable& RuneDetailCellComps::Table() {
    using C = RuneDetailCellComps;
    static const CellTable table{
        CellTable::BindAll("Stars", "Stars", &C::Stars),
        CellTable::Bind("Text_Name", "Text_Name", &C::Text_Name),
        CellTable::Bind("Icon", "Mask/Icon", &C::Icon),
        CellTable::Bind("Type", "Type", &C::Type),
        CellTable::Bind("TypeIcon", "Type/TypeIcon", &C::TypeIcon),
        CellTable::Bind("Text_Type", "Type/TypeIcon/Text_Type", &C::Text_Type),
        CellTable::Bind("Desc", "Desc", &C::Desc),
        CellTable::Bind("Text_Lv", "Text_Lv", &C::Text_Lv),
        CellTable::Bind("Text_RuneType", "RuneType/Text_RuneType", &C::Text_RuneType),
        CellTable::Bind("Frame_Focus", "Frame_Focus", &C::Frame_Focus),
        CellTable::Bind("Energy", "Energy", &C::Energy),
        CellTable::Bind("Text_Energy", "Energy/Text_Energy", &C::Text_Energy),
        CellTable::Bind("MessageBox", "Energy/MessageBox", &C::MessageBox),
    };
    return table;
}

void RuneDetailCellComps::Init(platform::SceneObject* root) {
    Comps<RuneDetailCellComps>::Init(root);
    // Comes after the base Init, which fills Stars from the binding table.
    ShownStarsOnly(Stars);
}

platform::Button* RuneDetailCellComps::Button() const {
    // Null before Init has set the transform, and also when the root carries no button.
    return transform ? transform->GetComponent<platform::Button>() : nullptr;
}

const DetailTable& RuneDetailUIComps::Table() {
    using C = RuneDetailUIComps;
    static const DetailTable table{
        DetailTable::Bind("Dimed", "Dimed", &C::Dimed),
        DetailTable::Bind("RuneDetailCell", "RuneDetailCell", &C::RuneDetailCellRoot),
        DetailTable::Bind("BtnRemove", "BtnRemove", &C::BtnRemove),
        DetailTable::Bind("BtnUpgrade", "BtnUpgrade", &C::BtnUpgrade),
        DetailTable::Bind("Tips", "Tips", &C::Tips),
        DetailTable::Bind("Switch", "Switch", &C::Switch),
        DetailTable::Bind("AutoCast", "AutoCast", &C::AutoCast),
    };
    return table;
}

void RuneDetailUIComps::Init(platform::SceneObject* root) {
    Comps<RuneDetailUIComps>::Init(root);
    // The table binds just the card's root. The card has its own table, so it is initialised from
    // that object once the outer binding has found it; without this its fields would stay null.
    if (RuneDetailCellRoot) RuneDetailCell.Init(RuneDetailCellRoot->gameObject());
}

void RuneDetailUI::ConfigRuneStars(const std::vector<platform::Image*>& stars, int count) {
    // Lights the first stars up to count: with 5 stars and a count of 3, indices 0 to 2 are on and
    // 3 and 4 off. A count of 0 turns them all off, and one above the number of stars lights them
    // all.
    for (size_t i = 0; i < stars.size(); ++i) ActiveUtils::SetActive(stars[i]->gameObject(), static_cast<int>(i) < count);
}

void RuneDetailUI::FillRuneDetailCell(RuneDetailCellComps& cell, const RuneVo& rune) {
    const RuneFacts facts = RuneFacts::Of(rune);
    const bool skill = rune.IsSkillRune();
    Write(cell.Text_RuneType, rune.RuneTypeStr());
    // Set on every fill and not just for skills, because the same card may be filled for a passive
    // rune and a skill rune in turn.
    ActiveUtils::SetActive(ObjectOf(cell.Type), skill);
    ActiveUtils::SetActive(ObjectOf(cell.Energy), skill);
    Write(cell.Text_Lv, "Lv." + std::to_string(facts.lv) + "/" + std::to_string(facts.lvMax));
    Write(cell.Text_Name, facts.name);
    // The rune's kind alone is not enough: the skill record is dereferenced for the description,
    // so it must be present. Passive runes take their description from the passive's id and level.
    if (skill && rune.skillVo) {
        Write(cell.Text_Energy, std::to_string(facts.attachIntensity));
        Write(cell.Desc, SkillUtils::GetSkillFormatDesc(*rune.skillVo, facts.lv));
        // Element 0 means none, so the label is emptied instead of asking for a name.
        Write(cell.Text_Type, facts.element == 0 ? std::string() : Consts::GetElementalName(facts.element));
        FillElementIcon(cell.TypeIcon, facts.element);
    } else if (rune.passiveVo) {
        Write(cell.Desc, SkillUtils::GetPassiveSkillFormatDesc(rune.passiveVo->Id, facts.lv));
    }
    UIUtils::FillSpriteAsync(cell.Icon, facts.icon);
    // The same colour grade drives two things: the number of lit stars here and the colour of the
    // name below.
    ConfigRuneStars(cell.Stars, facts.color);
    // Green while the level can still rise, red at the cap: Lv.3/5 is green, Lv.5/5 is red.
    if (cell.Text_Lv) cell.Text_Lv->color = facts.lv < facts.lvMax ? kBelowMax : kAtMax;
    SetQualityColor(cell.Text_Name, facts.color);
}

// ---------------------------------------------------------------------------------------------

void RuneDetailUI::Init() {
    comps = std::make_unique<RuneDetailUIComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    if (comps->Dimed) comps->Dimed->onClick.AddListener([this] { CloseSelf(); });
    if (comps->BtnRemove) comps->BtnRemove->onClick.AddListener([this] { OnRemove(); });
    if (comps->BtnUpgrade) comps->BtnUpgrade->onClick.AddListener([this] { OnUpgrade(); });
    autoCastSwitch = comps->Switch;
    if (autoCastSwitch) {
        // The starting state is set before the listener is added, so this call cannot reach
        // OnAutoCast.
        autoCastSwitch->SwitchOn(false, false);
        autoCastSwitch->OnValueChanged.Add([this](bool isOn) { OnAutoCast(isOn); });
    }
}

void RuneDetailUI::SetData(const Args& args) {
    runeVo = args.rune;
    // Without a rune nothing is drawn, since ConfigRuneDetailCell dereferences it.
    if (runeVo) ConfigRuneDetailCell();
}

void RuneDetailUI::ConfigRuneDetailCell() {
    FillRuneDetailCell(comps->RuneDetailCell, *runeVo);
    // Worked out anew at each draw, so after an upgrade the button reflects whether another one is
    // possible.
    if (comps->BtnUpgrade) comps->BtnUpgrade->interactable = GetController<AbyssController>()->CheckUpgradeRune(runeVo);
    const bool skill = runeVo->IsSkillRune();
    ActiveUtils::SetActive(ObjectOf(comps->AutoCast), skill);
    ActiveUtils::SetActive(ObjectOf(autoCastSwitch), skill);
    // Brings the switch in line with the saved setting of this rune's skill; passive runes have
    // their switch hidden above and skip this.
    if (skill && autoCastSwitch && runeVo->skillVo) autoCastSwitch->SwitchOn(runeVo->skillVo->AutoCast, true);
}

void RuneDetailUI::OnRemove() {
    UIUtils::ButtonDelayTakeEffect(comps->BtnRemove);
    AudioManager::Instance().PlayAudio("Click");
    Alert::Show("提醒", "确定要移除吗？",
                [this] {
                    // The rune is removed only after confirmation, and the popup closes afterwards
                    // because the rune it describes is no longer owned.
                    GetController<AbyssController>()->RemoveRune(runeVo);
                    Toast::Show("移除成功~");
                    CloseSelf();
                },
                nullptr);
}

void RuneDetailUI::OnUpgrade() {
    AudioManager::Instance().PlayAudio("Click");
    // The ad ends some time later, when the popup may already be closed. Capturing a shared
    // pointer keeps the object alive until the callback has run, which a plain this would not.
    auto self = std::static_pointer_cast<RuneDetailUI>(shared_from_this());
    SdkAgent::Instance().ShowExpressRewardAd("ADUpgradeAbyssRune", [self] {
        if (!self->runeVo) return;
        // The upgrade has to come before both redraws, as they read the rune's level. The event is
        // sent last, so it counts applied upgrades and not ads that were merely opened.
        GetController<AbyssController>()->UpgradeRune(self->runeVo);
        Toast::Show("升级成功~");
        self->ConfigRuneDetailCell();
        RefreshOwnedRows();
        AnalyticsAgent::Event("ADUpgradeAbyssRune");
    });
}

void RuneDetailUI::OnAutoCast(bool isOn) {
    // The setting belongs to the skill record, so a passive rune, or a popup without a rune,
    // ignores the change.
    if (runeVo && runeVo->skillVo) GetController<SkillController>()->AutoCast(*runeVo->skillVo, isOn);
}

}  // namespace game
