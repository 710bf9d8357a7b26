/*
 * Fills and runs the equipment detail popup, whose two cards share one binding type: the right
 * card shows the chosen item and has the working buttons, the left one shows the item to compare.
 * Init must run before SetData, which stores the item, cell and forge mode and sends the shown
 * items through FillData. ButtonText and OnUsageClick branch on the same stored state, so a change
 * to one needs the matching change in the other. A usage click hands the item to a controller and
 * closes the popup, while a lock click changes the item in place and leaves the popup open.
 */
#include "screens/equipment/EquipFloatUI.h"

#include "combat/passive/PassiveBase.h"
#include "framework/utils/UIUtils.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/DragHandle.h"
#include "progression/Controllers.h"
#include "progression/manager/EquipController.h"
#include "progression/equip/EquipUtils.h"
#include "progression/forge/ForgeController.h"
#include "progression/skill/SkillUtils.h"
#include "screens/common/ScreenText.h"
#include "screens/equipment/SlotCell.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using TipsTable = BindingTable<EquipTipsComps>;
using FloatTable = BindingTable<EquipFloatUIComps>;

// The binding table, the missing-element check and Init share these two paths, so a moved card
// needs a change only here.
constexpr const char* kLeftCard = "Content/LeftEquipTips";
constexpr const char* kRightCard = "Content/RightEquipTips";

// The panel's own elements and both cards' elements, each card's under its path.
std::vector<ElementBinding> FloatMissing(const platform::SceneObject& root) {
    auto missing = EquipFloatUIComps::Missing(root);
    for (const char* card : {kLeftCard, kRightCard}) {
        const platform::SceneObject* cardRoot = root.Find(card);
        // An absent card is skipped because the panel's own table already binds its root and
        // covers that case.
        if (!cardRoot) continue;
        for (ElementBinding lost : EquipTipsComps::Missing(*cardRoot)) {
            // The card's check gives paths relative to the card, so "Top/txtName" becomes
            // "Content/LeftEquipTips/Top/txtName" here.
            lost.path = std::string(card) + "/" + lost.path;
            missing.push_back(std::move(lost));
        }
    }
    return missing;
}
GAME_CATALOG_TEMPLATE(EquipFloatUI::componentUI.path(), &FloatMissing);



// The number format and the percent symbol both depend on the attribute type, so main and
// secondary attributes are written the same way.
std::string AttrText(AttrType type, const EquipVo& item) {
    return EquipUtils::GetAttrValueStr(type, item, EquipUtils::AttrStrFormat(type, "0.0"),
                                       EquipUtils::AttrPercentSymbol(type));
}
}  // namespace

const TipsTable& EquipTipsComps::Table() {
    // Paths start at the card, not at the panel, which lets one table serve both cards. The
    // "Attrs" entry fills AttrsRoot; the Attrs vector is collected in Bind.
    static const TipsTable table{
        TipsTable::Bind("txtDressed", "Top/txtDressed", &EquipTipsComps::txtDressed),
        TipsTable::Bind("txtName", "Top/txtName", &EquipTipsComps::txtName),
        TipsTable::Bind("txtIntensifyLv", "Top/txtName/txtIntensifyLv", &EquipTipsComps::txtIntensifyLv),
        TipsTable::Bind("txtColor", "Top/txtColor", &EquipTipsComps::txtColor),
        TipsTable::Bind("SlotCell", "Middle/SlotCell", &EquipTipsComps::SlotCell),
        TipsTable::Bind("AttrName", "Middle/MainAttr/AttrName", &EquipTipsComps::AttrName),
        TipsTable::Bind("Attr0", "Middle/MainAttr/Attr0", &EquipTipsComps::Attr0),
        TipsTable::Bind("Attrs", "Attrs", &EquipTipsComps::AttrsRoot),
        TipsTable::Bind("txtNeedLv", "NeedLv/txtNeedLv", &EquipTipsComps::txtNeedLv),
        TipsTable::Bind("lvTips", "NeedLv/lvTips", &EquipTipsComps::lvTips),
        TipsTable::Bind("StarFloor", "StarFloor", &EquipTipsComps::StarFloor),
        TipsTable::Bind("Stars", "StarFloor/starTips/Stars", &EquipTipsComps::Stars),
        TipsTable::Bind("Star_Activie0", "StarFloor/starTips/Stars/Star/Star_Activie0", &EquipTipsComps::Star_Activie0),
        TipsTable::Bind("Star_Activie1", "StarFloor/starTips/Stars/Star/Star_Activie1", &EquipTipsComps::Star_Activie1),
        TipsTable::Bind("Star_Activie2", "StarFloor/starTips/Stars/Star/Star_Activie2", &EquipTipsComps::Star_Activie2),
        TipsTable::Bind("Star_Activie3", "StarFloor/starTips/Stars/Star/Star_Activie3", &EquipTipsComps::Star_Activie3),
        TipsTable::Bind("Star_Activie4", "StarFloor/starTips/Stars/Star/Star_Activie4", &EquipTipsComps::Star_Activie4),
        TipsTable::Bind("PassiveName", "StarFloor/PassiveName", &EquipTipsComps::PassiveName),
        TipsTable::Bind("PassiveDesc", "StarFloor/PassiveDesc", &EquipTipsComps::PassiveDesc),
        TipsTable::Bind("Bottom", "Bottom", &EquipTipsComps::Bottom),
        TipsTable::Bind("btnLock", "Bottom/BtnContent/btnLock", &EquipTipsComps::btnLock),
        TipsTable::Bind("buttonTextLock", "Bottom/BtnContent/btnLock/buttonTextLock", &EquipTipsComps::buttonTextLock),
        TipsTable::Bind("btnUsage", "Bottom/BtnContent/btnUsage", &EquipTipsComps::btnUsage),
        TipsTable::Bind("buttonText", "Bottom/BtnContent/btnUsage/buttonText", &EquipTipsComps::buttonText),
        TipsTable::Bind("Tips", "Bottom/Tips", &EquipTipsComps::Tips),
    };
    return table;
}

void EquipTipsComps::Bind(platform::SceneObject* root) {
    // Init comes first because it sets AttrsRoot and SlotCell, which the steps below use. Clearing
    // Attrs lets a card be bound again without listing its texts twice.
    Init(root);
    Attrs.clear();
    if (AttrsRoot)
        for (auto* text : AttrsRoot->gameObject()->GetComponentsInChildren<platform::Text>(true)) Attrs.push_back(text);
    if (SlotCell) SlotCell->Config(nullptr);
}

const FloatTable& EquipFloatUIComps::Table() {
    static const FloatTable table{
        FloatTable::Bind("Dimed", "Dimed", &EquipFloatUIComps::Dimed),
        FloatTable::Bind("LeftEquipTips", kLeftCard, &EquipFloatUIComps::LeftEquipTipsRoot),
        FloatTable::Bind("RightEquipTips", kRightCard, &EquipFloatUIComps::RightEquipTipsRoot),
    };
    return table;
}

void EquipFloatUI::Init() {
    comps = std::make_unique<EquipFloatUIComps>();
    comps->Init(transform());
    // The panel's table fills only the card root fields, so the elements inside the cards are
    // bound separately.
    comps->LeftEquipTips.Bind(transform()->Find(kLeftCard));
    comps->RightEquipTips.Bind(transform()->Find(kRightCard));
    useAnchorPresetsStretchAll = true;
    _controller = GetController<EquipController>();
    if (comps->Dimed) comps->Dimed->onClick.AddListener([this] { CloseAndClean(); });
    auto& right = comps->RightEquipTips;
    // Handlers go on the right card only; the left card's buttons lie under its Bottom, which
    // SetData hides.
    if (right.btnUsage) right.btnUsage->onClick.AddListener([this] { OnUsageClick(); });
    if (right.btnLock) right.btnLock->onClick.AddListener([this] { OnLockClick(); });
    ScreenText::SetShown(comps->LeftEquipTips.Tips, false);
    SetUIFloat(-1500);
}

void EquipFloatUI::SetData(const Args& args) {
    showVo = args.item;
    // A null item leaves both cards drawn as they were.
    if (!showVo) return;
    showCell = args.cell;
    compareVo = args.compare;
    forgeType = args.forgeType;
    // The state above must be stored before ButtonText runs, since the caption depends on
    // forgeType, showVo and original.
    original = showVo->original;

    auto& right = comps->RightEquipTips;
    ScreenText::SetShown(comps->RightEquipTipsRoot, true);
    ScreenText::SetShown(right.Bottom, true);
    // Without a cell the popup is for viewing only: the caption stays empty, and an empty caption
    // hides the usage button. An item whose original has no caption in ButtonText ends up the same
    // way.
    const std::string usage = showCell ? ButtonText() : "";
    ScreenText::SetText(right.buttonText, usage);
    ScreenText::SetShown(right.btnUsage, !usage.empty());
    FillData(*showVo, right);

    ScreenText::SetShown(comps->LeftEquipTipsRoot, compareVo != nullptr);
    if (compareVo) {
        ScreenText::SetShown(comps->LeftEquipTips.Bottom, false);
        FillData(*compareVo, comps->LeftEquipTips);
    }
    // The offset is written in both cases, so a popup reused without a comparison returns from
    // -350 to 0.
    if (right.Tips) right.Tips->gameObject()->localPosition.x = compareVo ? -350.f : 0.f;
}

std::string EquipFloatUI::ButtonText() const {
    // Forge mode comes before the item's place of origin. An item already in the forge is offered
    // removal, any other is offered putting in.
    if (forgeType == ForgeType::Forge) return showVo->forgeType == ForgeType::Forge ? "移出" : "放入";
    switch (original) {
        // While the warehouse is showing, a bag item is offered putting in; otherwise it is
        // offered wearing.
        case Original::Bag: return _controller && _controller->IsStoreShowing() ? "放入" : "装备";
        case Original::Store: return "取出";
        case Original::Dress: return "卸下";
        default: return "";
    }
}

void EquipFloatUI::OnUsageClick() {
    UIUtils::ButtonDelayTakeEffect(comps->RightEquipTips.btnUsage);
    AudioManager::Instance().PlayAudio("Click");
    if (forgeType == ForgeType::Forge) {
        // Two fields share this name: the popup's forgeType is the mode it was opened in, while
        // the item's own tells whether it is already in the forge.
        if (showVo->forgeType == ForgeType::Forge)
            ForgeRemove();
        else
            ForgeAdd();
    } else if (original == Original::Bag) {
        if (_controller && _controller->IsStoreShowing())
            PutIn();
        else
            Dress();
    } else if (original == Original::Store) {
        TakeOut();
    } else if (original == Original::Dress) {
        Undress();
    }
    // Closing comes last because it clears showVo and forgeType, which the branches above still
    // read.
    CloseAndClean();
}

void EquipFloatUI::OnLockClick() {
    auto& right = comps->RightEquipTips;
    UIUtils::ButtonDelayTakeEffect(right.btnLock);
    AudioManager::Instance().PlayAudio("Click");
    // The flag is flipped on the item that showVo points to, before the redraws that read it. The
    // card and the cell the popup was opened from are then both updated, so they agree.
    showVo->locked = !showVo->locked;
    SetLock(*showVo, right);
    if (showCell) showCell->Locked(showVo->locked);
}

// Null when the popup was opened without a cell. The usage button is hidden in that case, so moves
// started from it have a cell to pass.
platform::SceneObject* EquipFloatUI::CellObject() const { return showCell ? showCell->gameObject() : nullptr; }

// Forge moves go to the forge controller and the four moves below to the equipment controller.
// They all take the cell's object along with the item.
void EquipFloatUI::ForgeAdd() { GetController<ForgeController>()->ForgeAdd(CellObject(), showVo); }
void EquipFloatUI::ForgeRemove() { GetController<ForgeController>()->ForgeRemove(CellObject(), showVo); }
void EquipFloatUI::PutIn() { _controller->PutInProcess(CellObject(), showVo); }
void EquipFloatUI::TakeOut() { _controller->TakeOutProcess(CellObject(), showVo); }
void EquipFloatUI::Dress() { _controller->DressProcess(CellObject(), showVo); }
void EquipFloatUI::Undress() { _controller->UndressProcess(CellObject(), showVo); }

void EquipFloatUI::CloseAndClean() {
    showVo = nullptr;
    compareVo = nullptr;
    forgeType = ForgeType::None;
    // SetData decides again whether the comparison card is shown.
    ScreenText::SetShown(comps->LeftEquipTipsRoot, false);
    CloseSelf();
}

void EquipFloatUI::SetLock(const EquipVo& item, EquipTipsComps& card) {
    if (card.SlotCell) card.SlotCell->Locked(item.locked);
    // The caption names what a tap will do, not the current state: a locked item reads as unlock.
    ScreenText::SetText(card.buttonTextLock, item.locked ? "解锁" : "锁定");
    ScreenText::SetShown(card.btnLock, item.original != Original::System);
}

void EquipFloatUI::FillData(EquipVo& item, EquipTipsComps& card) {
    // The config row is required: it is dereferenced at once and supplies the name, colour, type
    // and level used below.
    const Equip& row = *item.configData;
    SlotCell* cell = card.SlotCell;
    if (cell) cell->Selected(false);
    ScreenText::SetQuality(card.txtName, row.Name, row.Color);
    ScreenText::SetQuality(card.txtColor, EquipUtils::Color2Str(row.Color) + EquipUtils::Type2Str(row.Type), row.Color);
    const std::string level = "Lv." + std::to_string(item.intensifyLv);
    if (cell) {
        ScreenText::SetText(cell->comps()->Item_Count, "");
        ScreenText::SetText(cell->comps()->Item_Lv, level);
    }
    // With an intensify level of 3 and a row level of 20 this reads "Lv.3/20", the second number
    // in its own colour.
    ScreenText::SetText(card.txtNeedLv, level + "/<color=#C3C0C0>" + std::to_string(row.Lv) + "</color>");
    SetLock(item, card);
    if (cell) {
        cell->Disabled(false);
        ScreenText::FillFrame(cell->colorFrame(), row.Color);
        UIUtils::FillSpriteAsync(cell->comps()->Item, EquipUtils::BuildEquipIconUrl(row));
    }
    ScreenText::SetText(card.txtDressed, item.original == Original::Dress ? "[已装备]" : "");
    // The level is already part of txtNeedLv and of the cell's own label.
    ScreenText::SetShown(card.txtIntensifyLv, false);
    if (cell) {
        // The card's cell is of the same type as the cells in the grids, so dragging is turned off
        // for it here. Its worn mark is hidden because txtDressed carries that information.
        if (cell->dragHandle()) cell->dragHandle()->interactable = false;
        ScreenText::SetShown(cell->comps()->Item_Dressed, false);
    }

    const AttrType main = item.MainAttrType;
    // Weapons get a prefix meaning "base" before the main attribute's name.
    ScreenText::SetText(card.AttrName, (EquipUtils::IsWeapon(item) ? "基础" : "") + EquipUtils::GetAttrName(main));
    ScreenText::SetText(card.Attr0, AttrText(main, item));
    // The card has a fixed set of texts, so the unused ones are hidden: with five texts and three
    // secondary attributes, texts 3 and 4 disappear. Attributes beyond the number of texts are not
    // drawn.
    for (size_t i = 0; i < card.Attrs.size(); ++i) {
        const bool used = i < item.ViceAttrTypes.size();
        ScreenText::SetShown(card.Attrs[i], used);
        if (used) {
            const AttrType vice = item.ViceAttrTypes[i];
            card.Attrs[i]->text = EquipUtils::GetAttrName(vice) + "+" + AttrText(vice, item);
        }
    }

    const auto marks = card.StarMarks();
    // Passive level 3 shows marks 0 to 2 and hides 3 and 4. Level 0 hides all five, and a level
    // above 5 simply shows all five.
    for (int i = 0; i < static_cast<int>(marks.size()); ++i) ScreenText::SetShown(marks[i], i < item.PassiveSkillLv);
    if (cell) {
        cell->UpdateStars(item.PassiveSkillLv);
        // The cell's stars appear from colour 2 upwards, whatever the passive level is.
        ScreenText::SetShown(cell->comps()->Stars, row.Color > 1);
    }

    // An item without a passive skill hides this whole section, so its old name and description
    // can stay in place unseen.
    ScreenText::SetShown(card.StarFloor, item.PassiveSkill != nullptr);
    if (item.PassiveSkill) {
        ScreenText::SetText(card.PassiveName, item.PassiveSkill->Name);
        ScreenText::SetText(card.PassiveDesc, SkillUtils::GetPassiveSkillFormatDesc(item.PassiveSkillId, item.PassiveSkillLv));
        if (card.PassiveDesc)
            if (auto* rect = card.PassiveDesc->gameObject()->GetComponent<platform::RectTransform>())
                platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    // The card is laid out last, after the texts and visibility are final and the description has
    // been rebuilt, so that its size can follow the description's new height.
    if (card.transform)
        if (auto* rect = card.transform->GetComponent<platform::RectTransform>())
            platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace game
