// The intensify and refine panels of the forge screen, for the item in the forge slot.
#include <cstdio>

#include "config/ConfigManager.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/PointerEventListener.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/pool/ObjectPool.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/DragHandle.h"
#include "progression/manager/EquipController.h"
#include "progression/equip/EquipUtils.h"
#include "progression/forge/ForgeController.h"
#include "progression/manager/PlayerManager.h"
#include "progression/skill/SkillUtils.h"
#include "screens/common/ScreenText.h"
#include "screens/equipment/PropTips.h"
#include "screens/equipment/SlotCell.h"
#include "screens/forge/ForgeUI.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Toast.h"

namespace game {
namespace {
// Red marks a shortage of gems or props, white a sufficient amount.
constexpr platform::Color kRed{1, 0, 0, 1};
constexpr platform::Color kWhite{1, 1, 1, 1};
// Matches the number of star marks in ConfigStars, and decides whether a missing refine row is
// reported as the maximum.
constexpr int kMaxPhase = 5;

// Dereferences the table pointer unchecked, so the tables must be loaded before a panel refreshes.
const Tables& DesignTables() { return *ConfigManager::Instance().tables; }

PlayerVo& Player() { return *PlayerManager::Instance().PlayerVo; }

// Labels are optional: a null one is skipped, so a panel still fills the rest.
void SetText(platform::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void SetShown(const platform::Component* element, bool shown) {
    if (element) element->gameObject()->SetActive(shown);
}

// The rate times 100 in single precision, to seven significant digits without trailing zeros,
// then "%": 0.35 reads "35%", 0.6 "60%".
std::string RateText(float successRate) {
    // Seven significant digits with sign, point and exponent fit easily in 32 characters.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(successRate * 100.0f));
    return std::string(buffer) + "%";
}

std::string ValueText(AttrType type, const EquipVo& item) {
    return EquipUtils::GetAttrValueStr(type, item, "0.0", true);
}

// With values 10 and 12 a growing item reads "10 -> 12", the 12 in green. Otherwise only the
// current value is shown and the sample is not read.
std::string Growth(AttrType type, const EquipVo& item, const EquipVo& sample, bool growing) {
    std::string text = ValueText(type, item);
    if (growing) text += " -> <color=green>" + ValueText(type, sample) + "</color>";
    return text;
}
}  // namespace

void ForgeUI::ShowStats() {
    const bool held = addEquipVo != nullptr;
    SetShown(comps->Stats0, held);
    SetShown(comps->Stats1, held);
}

// A negative cost means no step is on offer and leaves the caption without a number; a cost of 0
// is still printed. With colored false the label keeps its present colour.
void ForgeUI::WriteGemTexts(int gemCost, bool colored) {
    SetText(comps->Text_GemOwn, "钻石：" + StringUtils::NumUnit(Player().Gem()));
    SetText(comps->Text_GemCost, gemCost < 0 ? "花费：" : "花费：" + std::to_string(gemCost));
    if (comps->Text_GemOwn && colored) comps->Text_GemOwn->color = Player().CheckGemEnough(gemCost) ? kWhite : kRed;
}

// Cells are cleaned before they go back to the pool, because a later spawn may hand out the same
// objects.
void ForgeUI::ClearPropSlotCells() {
    for (SlotCell* cell : propSlotCells) {
        CleanSlotCell(*cell);
        platform::ObjectPool::Despawn(cell->gameObject());
    }
    // Drops the pointers so that no despawned cell is cleaned or despawned twice.
    propSlotCells.clear();
}

// Set or reset addEquipVo before calling this, since ShowStats reads it to decide whether the stat
// blocks are visible.
void ForgeUI::CleanupIntensifyInfo() {
    WriteGemTexts(-1, false);
    SetText(comps->SuccessRate, "");
    SetText(comps->EquipName, "");
    SetText(comps->ForgeLv, "");
    SetText(comps->PhaseTips, "");
    ShowStats();
    ClearPropSlotCells();
}

void ForgeUI::CleanupRefineInfo() {
    WriteGemTexts(-1, false);
    SetText(comps->SuccessRate2, "");
    SetText(comps->EquipName, "");
    SetText(comps->PhaseTips, "");
    // The bare captions stay on screen when the slot is empty or the item has no passive skill
    // row.
    SetText(comps->CurrentPhaseDesc, "<color=#C3C0C0>当前星阶：</color>");
    SetText(comps->NextPhaseDesc, "<color=#C3C0C0>下一星阶：</color>");
    SetShown(comps->Stars, false);
    ShowStats();
    ClearPropSlotCells();
}

// Appends one cell per requirement, where Type is the prop id and Value the amount needed. It does
// not clear earlier cells, so a cleanup must have run first.
void ForgeUI::ConfigPropSlotCells(const RowList<Pair>& propPairs) {
    if (!comps->NeedProps) return;
    for (const auto& pair : propPairs) {
        RowPtr<Prop> row = DesignTables().TbProp().GetOrDefault(pair->Type);
        PropVoPtr stack = equipController->GetPropVoInBag(pair->Type);
        // No stack in the bag counts as owning 0.
        const int owned = stack ? stack->count : 0;
        platform::SceneObject* object = platform::ObjectPool::Spawn(slotTemplate, comps->NeedProps->gameObject(), false);
        auto* cell = object ? object->GetComponent<SlotCell>() : nullptr;
        if (!cell) continue;
        cell->Config(object);
        propSlotCells.push_back(cell);
        SetShown(cell->comps()->Stars, false);
        cell->comps()->Item_Lv->text = "";
        // Owning 3 of 5 gives "3/5" in red; 5 of 5 is white, because the comparison is strict.
        cell->comps()->Item_Count->text = std::to_string(owned) + "/" + std::to_string(pair->Value);
        cell->comps()->Item_Count->color = owned < pair->Value ? kRed : kWhite;
        // Without a design row the cell keeps its count but gets no frame or icon from here.
        if (row) {
            UIUtils::FillSpriteAsync(cell->colorFrame(), EquipUtils::BuildEquipColorUrl(row->Color), true);
            UIUtils::FillSpriteAsync(cell->comps()->Item, row->Icon, true);
        }
        // Captured by value because the locals end with this loop pass, long before a click. The
        // stack is null when the player owns none of the prop.
        PointerEventListener::Add(object)->onClick = [stack, row, cell] {
            UIManager::Instance().Show<PropTips>({stack, row, cell}).Forget();
        };
        // Requirement cells only display, so dragging and raising on press are switched off.
        if (auto* drag = cell->dragHandle()) drag->interactable = false;
        if (auto* top = cell->moveToTop()) top->bringOnPress = false;
    }
    // Done once after the loop, so the layout takes in all the new cells immediately.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*comps->NeedProps);
}

// Copies the item's own data and then replaces only level and factor, so a difference in the
// preview comes from the step alone.
void ForgeUI::SetIntensifySampleVo(int lv, float factor) {
    sampleVo.id = addEquipVo->id;
    sampleVo.CopyAffixes(*addEquipVo);
    sampleVo.configData = addEquipVo->configData;
    sampleVo.attrFactorsDict = addEquipVo->attrFactorsDict;
    sampleVo.intensifyLv = lv;
    sampleVo.intensifyFactor = factor;
}

void ForgeUI::RefreshIntensifyInfo() {
    CleanupIntensifyInfo();
    if (!addEquipVo || !addEquipVo->configData) return;
    const Equip& design = *addEquipVo->configData;
    const int lv = addEquipVo->intensifyLv;
    forge = ForgeController::IntensifyRow(*addEquipVo);
    // Both a row and room below the design's level cap are needed. With a cap of 10, level 9 can
    // grow, while level 10 cannot even if a row exists.
    const bool growing = forge && lv < design.Lv;
    if (growing) {
        ConfigPropSlotCells(forge->PropPairs);
        SetText(comps->SuccessRate, RateText(forge->SuccessRate));
        SetIntensifySampleVo(lv + 1, forge->Factor);
        WriteGemTexts(forge->GemCost, true);
        // The item's phase is too low for this step: the rate written above is blanked and the tip
        // explains why, but requirements, cost and preview stay visible.
        if (addEquipVo->PassiveSkillLv < forge->NeedPhase) {
            SetText(comps->PhaseTips, PhaseUpgradeTips);
            SetText(comps->SuccessRate, "");
        }
    } else {
        SetText(comps->SuccessRate, "");
        // The sample is reset to the current level; its factor of 0 is not displayed, since
        // growing is false.
        SetIntensifySampleVo(lv, 0);
        // Below the cap the missing row is the reason; at the cap it is the maximum level.
        SetText(comps->PhaseTips, lv < design.Lv ? NoIntensifyConfigTips : LvMaxTips);
    }
    ScreenText::SetQuality(comps->EquipName, design.Name, design.Color);
    SetText(comps->ForgeLv, std::to_string(lv));
    if (addSlotCell && addSlotCell->comps()) addSlotCell->comps()->Item_Lv->text = "Lv." + std::to_string(lv);
    // Must come after the sample is set, as the values behind the arrows are read from it.
    RefreshIntensifyAttrs(growing);
}

void ForgeUI::RefreshIntensifyAttrs(bool growing) {
    if (!addEquipVo) return;
    SetText(comps->Text_MainAttrName, EquipUtils::GetAttrName(addEquipVo->MainAttrType));
    SetText(comps->Text_MainAttrValue, Growth(addEquipVo->MainAttrType, *addEquipVo, sampleVo, growing));
    const auto& vice = addEquipVo->ViceAttrTypes;
    for (size_t i = 0; i < vice.size(); ++i) {
        // Lines are added in order, so i equals the list size here and the new line lands at index
        // i. If spawning fails, the loop stops and the remaining attributes are not shown.
        if (i >= attrCellCompsList.size()) {
            if (!comps->Stats1) break;
            platform::SceneObject* line = platform::ObjectPool::Spawn(attrCellTemplate, comps->Stats1->gameObject(), false);
            if (!line) break;
            auto lineComps = std::make_unique<AttrCellComps>();
            lineComps->Init(line);
            attrCellCompsList.push_back(std::move(lineComps));
        }
        AttrCellComps& line = *attrCellCompsList[i];
        // The line may have been hidden for an earlier item with fewer attributes.
        line.transform->SetActive(true);
        SetText(line.Text_Attr, EquipUtils::GetAttrName(vice[i]) + "  " + Growth(vice[i], *addEquipVo, sampleVo, growing));
    }
    for (size_t i = vice.size(); i < attrCellCompsList.size(); ++i) attrCellCompsList[i]->transform->SetActive(false);
    if (comps->Stats1) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*comps->Stats1);
}

void ForgeUI::ConfigStars() {
    const std::array<platform::RectTransform*, 5> marks{comps->Star_Activie0, comps->Star_Activie1,
                                                        comps->Star_Activie2, comps->Star_Activie3,
                                                        comps->Star_Activie4};
    // Mark i is lit when the phase is above i, so phase 3 lights marks 0, 1 and 2.
    for (int i = 0; i < static_cast<int>(marks.size()); ++i) SetShown(marks[i], addEquipVo->PassiveSkillLv > i);
    // Items of colour 1 or lower show no stars, neither in the panel nor on the cell.
    const bool starred = addEquipVo->Color() > 1;
    SetShown(comps->Stars, starred);
    if (!addSlotCell) return;
    addSlotCell->UpdateStars(addEquipVo->PassiveSkillLv);
    SetShown(addSlotCell->comps()->Stars, starred);
}

void ForgeUI::RefreshRefineInfo() {
    CleanupRefineInfo();
    if (!addEquipVo || !addEquipVo->configData) return;
    const Equip& design = *addEquipVo->configData;
    // Has to follow the cleanup, which hides the star group.
    ConfigStars();
    refine = ForgeController::RefineRow(*addEquipVo);
    if (refine) {
        ConfigPropSlotCells(refine->PropPairs);
        SetText(comps->SuccessRate2, RateText(refine->SuccessRate));
        WriteGemTexts(refine->GemCost, true);
    } else {
        // Only phase 5 gets the maximum tip; a row missing at another phase leaves the tip empty.
        SetText(comps->PhaseTips, addEquipVo->PassiveSkillLv == kMaxPhase ? ForgeController::PhaseMaxTips : "");
    }
    ScreenText::SetQuality(comps->EquipName, design.Name, design.Color);
    RefreshRefineAttrs();
}

void ForgeUI::RefreshRefineAttrs() {
    const int id = addEquipVo->PassiveSkillId;
    // An id of 0 skips the lookup. Without a row the method returns and the captions from the
    // cleanup remain.
    RowPtr<PassiveSkill> passive = id ? DesignTables().TbPassiveSkill().GetOrDefault(id) : nullptr;
    if (!passive) return;
    const int lv = addEquipVo->PassiveSkillLv;
    SetText(comps->CurrentPhaseDesc,
            "<color=green>" + passive->Name + "：</color>" + SkillUtils::GetPassiveSkillFormatDesc(id, lv));
    // The top star phase is recognised by the absence of a skill level row for lv + 1.
    if (!DesignTables().TbPassiveSkillLevel().Get(id, lv + 1))
        SetText(comps->NextPhaseDesc, "下一星阶：(星阶已满)");
    else
        SetText(comps->NextPhaseDesc,
                "<color=#C3C0C0>下一星阶：</color>" + SkillUtils::GetPassiveSkillFormatDesc(id, lv + 1));
}

void ForgeUI::OnForge() {
    UIUtils::ButtonDelayTakeEffect(comps->btnForge);
    AudioManager::Instance().PlayAudio("Click");
    // The lock keeps the controller alive for the whole step; if it is already gone, the click
    // does nothing more.
    auto controller = forgeCtrl.lock();
    if (!controller) return;
    // Item and row may both be null here. They are dereferenced below once the answer is None, so
    // CanIntensify has to refuse null for either.
    const ForgeRefusal refusal = controller->CanIntensify(addEquipVo.get(), forge.get());
    if (refusal != ForgeRefusal::None) return Toast::Show(ForgeController::RefusalText(refusal));
    controller->Intensify(*addEquipVo, *forge);
    // Looks up the row again from the item's present level, so the next click does not use the old
    // one.
    RefreshIntensifyInfo();
}

void ForgeUI::OnRefine() {
    UIUtils::ButtonDelayTakeEffect(comps->btnRefine);
    AudioManager::Instance().PlayAudio("Click");
    auto controller = forgeCtrl.lock();
    if (!controller) return;
    // The same contract as in OnForge: None must imply that both item and row exist.
    const ForgeRefusal refusal = controller->CanRefine(addEquipVo.get(), refine.get());
    if (refusal != ForgeRefusal::None) return Toast::Show(ForgeController::RefusalText(refusal));
    controller->Refine(*addEquipVo, *refine);
    // Renews the refine row, stars and descriptions after the attempt; the intensify row is not
    // looked up again here.
    RefreshRefineInfo();
}

}  // namespace game
