/*
 * Runs the forge: shows its screen, finds the row of an item's next step, and carries out
 * intensify and refine steps. Both steps follow one path: check, pay, draw against the row's
 * success rate, raise the level or phase on a win, then commit. The screen is optional, so the
 * slot calls do no screen work without one, while the checks and steps never touch it. Props come
 * from the bag through EquipController and gems from the player object.
 */
#include "progression/forge/ForgeController.h"

#include <string>

#include "config/ConfigManager.h"
#include "config/tables/Tables.h"
#include "framework/core/Port.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "combat/passive/PassiveBase.h"
#include "progression/Controllers.h"
#include "progression/manager/EquipController.h"
#include "progression/manager/PlayerManager.h"
#include "progression/manager/StoreCommit.h"
#include "progression/ports/EconomyScreens.h"
#include "progression/ports/Notices.h"

namespace game {
namespace {

const Tables& DesignTables() { return *ConfigManager::Instance().tables; }

}  // namespace

platform::Task<std::shared_ptr<ForgeScreen>> ForgeController::ShowForgeUI() {
    auto equips = GetController<EquipController>();
    // A copy, so appending the bag items leaves the controller's own worn list unchanged; worn
    // items come first.
    EquipList list = equips->DressEquips();
    list.insert(list.end(), equips->BagEquips().begin(), equips->BagEquips().end());
    // With no screens installed, the pointer keeps its earlier value, null at first, and that is
    // what the caller gets.
    if (auto* screens = Port<EconomyScreens>::Installed()) _forgeUI = co_await screens->ShowForgeUI(list);
    co_return _forgeUI;
}

void ForgeController::HideForgeUI() {
    if (_forgeUI) _forgeUI->Close();
}

void ForgeController::ForgeAdd(platform::SceneObject* cell, const EquipVoPtr& item) {
    addEquipVo = item;
    if (_forgeUI) _forgeUI->ForgeAddProcess(cell, item);
}

void ForgeController::ForgeRemove(platform::SceneObject* cell, const EquipVoPtr& item) {
    if (_forgeUI) _forgeUI->ForgeRemoveProcess(cell, item, 0.2f);
}

RowPtr<Forge> ForgeController::IntensifyRow(const EquipVo& item) {
    // Rows are keyed by colour and the level to be reached: an item at level 3 looks up level 4.
    return item.configData ? DesignTables().TbForge().Get(item.configData->Color, item.intensifyLv + 1) : nullptr;
}

RowPtr<game::Refine> ForgeController::RefineRow(const EquipVo& item) {
    return item.configData ? DesignTables().TbRefine().Get(item.configData->Color, item.PassiveSkillLv + 1) : nullptr;
}

bool ForgeController::HasProps(const RowList<Pair>& propPairs) const {
    auto equips = GetController<EquipController>();
    for (const auto& pair : propPairs) {
        auto stack = equips->GetPropVoInBag(pair->Type);
        if (!stack || stack->count < pair->Value) return false;
    }
    return true;
}

// The first failing check decides the toast. The level cap comes before the row check, so an item
// at its cap reports LvMax even when the table has no further row.
ForgeRefusal ForgeController::CanIntensify(const EquipVo* item, const Forge* row) const {
    if (!item) return ForgeRefusal::NoIntensifyItem;
    if (item->configData && item->intensifyLv >= item->configData->Lv) return ForgeRefusal::LvMax;
    if (!row) return ForgeRefusal::NoIntensifyConfig;
    if (!HasProps(row->PropPairs)) return ForgeRefusal::PropsShort;
    if (item->PassiveSkillLv < row->NeedPhase) return ForgeRefusal::PhaseLow;
    if (!PlayerManager::Instance().PlayerVo->CheckGemEnough(row->GemCost)) return ForgeRefusal::GemsShort;
    return ForgeRefusal::None;
}

ForgeRefusal ForgeController::CanRefine(const EquipVo* item, const game::Refine* row) const {
    if (!item) return ForgeRefusal::NoRefineItem;
    if (!row) return ForgeRefusal::PhaseMax;
    if (!HasProps(row->PropPairs)) return ForgeRefusal::PropsShort;
    if (!PlayerManager::Instance().PlayerVo->CheckGemEnough(row->GemCost)) return ForgeRefusal::GemsShort;
    return ForgeRefusal::None;
}

const char* ForgeController::RefusalText(ForgeRefusal refusal) {
    switch (refusal) {
        case ForgeRefusal::None: return "";
        case ForgeRefusal::NoIntensifyItem: return "请放入要强化的装备~";
        case ForgeRefusal::LvMax: return LvMaxTips;
        case ForgeRefusal::NoIntensifyConfig: return NoIntensifyConfigTips;
        case ForgeRefusal::NoRefineItem: return "请放入要精炼的装备~";
        case ForgeRefusal::PhaseMax: return PhaseMaxTips;
        case ForgeRefusal::PropsShort: return "所需物品数量不够~";
        case ForgeRefusal::PhaseLow: return PhaseUpgradeTips;
        case ForgeRefusal::GemsShort: return "钻石不足，请补充钻石~";
    }
    return "";
}

// Does not check amounts itself; callers must have passed CanIntensify or CanRefine first, or a
// count could go below zero.
void ForgeController::SpendCost(const RowList<Pair>& propPairs, int gemCost) {
    auto equips = GetController<EquipController>();
    for (const auto& pair : propPairs) {
        if (auto stack = equips->GetPropVoInBag(pair->Type))
            stack->count -= pair->Value;
        else
            GAME_LOG_WARNING("Forge: no bag stack of prop " + std::to_string(pair->Type));
    }
    PlayerManager::Instance().PlayerVo->MinusGem(gemCost);
}

bool ForgeController::Succeeded(float successRate) {
    // The top part of the draw range wins: at a rate of 0.3 the threshold is 0.7, so a draw of
    // 0.75 succeeds and 0.65 fails.
    return platform::Random::Value() >= 1.0f - successRate;
}

// The row must be the one IntensifyRow gives for this item: the level rises by one whatever the
// row, while cost, rate and factor come from it. None means the attempt was made, not that it
// succeeded.
ForgeRefusal ForgeController::Intensify(EquipVo& item, const Forge& row) {
    if (ForgeRefusal refusal = CanIntensify(&item, &row); refusal != ForgeRefusal::None) return refusal;
    SpendCost(row.PropPairs, row.GemCost);
    if (Succeeded(row.SuccessRate)) {
        ++item.intensifyLv;
        // Replaces the old factor instead of adding to it, so each row holds the whole factor for
        // its level.
        item.intensifyFactor = row.Factor;
        ShowToast("恭喜，强化成功~");
        SendEvent("IntensifyEquip", std::to_string(item.id) + "_" + std::to_string(item.intensifyLv));
    } else {
        ShowToast("对不起，强化失败~");
    }
    // Reached after a failed draw too, because the cost has been spent either way.
    CommitStore();
    return ForgeRefusal::None;
}

ForgeRefusal ForgeController::Refine(EquipVo& item, const game::Refine& row) {
    if (ForgeRefusal refusal = CanRefine(&item, &row); refusal != ForgeRefusal::None) return refusal;
    SpendCost(row.PropPairs, row.GemCost);
    if (Succeeded(row.SuccessRate)) {
        ++item.PassiveSkillLv;
        // The passive object is told its new level here; an item without one still gains the
        // phase.
        if (item.PassiveSkill) item.PassiveSkill->ConfigDynamic(item.PassiveSkillLv);
        ShowToast("恭喜，精炼升阶成功~");
        SendEvent("RefineEquip", std::to_string(item.id) + "_" + std::to_string(item.PassiveSkillId) + "_" +
                                     std::to_string(item.PassiveSkillLv));
    } else {
        ShowToast("对不起，精炼升阶失败~");
    }
    CommitStore();
    return ForgeRefusal::None;
}

}  // namespace game
