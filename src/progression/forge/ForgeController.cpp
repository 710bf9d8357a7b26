#include "progression/forge/ForgeController.h"

#include <string>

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

platform::Task<std::shared_ptr<ForgeScreen>> ForgeController::ShowForgeUI() {
    auto equips = GetController<EquipController>();
    EquipList list = equips->DressEquips();
    list.insert(list.end(), equips->BagEquips().begin(), equips->BagEquips().end());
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
    return platform::Random::Value() >= 1.0f - successRate;
}

void ForgeController::Intensify(EquipVo& item, const Forge& row) {
    SpendCost(row.PropPairs, row.GemCost);
    if (Succeeded(row.SuccessRate)) {
        ++item.intensifyLv;
        item.intensifyFactor = row.Factor;
        ShowToast("恭喜，强化成功~");
        SendEvent("IntensifyEquip", std::to_string(item.id) + "_" + std::to_string(item.intensifyLv));
    } else {
        ShowToast("对不起，强化失败~");
    }
    CommitStore();
}

void ForgeController::Refine(EquipVo& item, const game::Refine& row) {
    SpendCost(row.PropPairs, row.GemCost);
    if (Succeeded(row.SuccessRate)) {
        ++item.PassiveSkillLv;
        if (item.PassiveSkill) item.PassiveSkill->ConfigDynamic(item.PassiveSkillLv);
        ShowToast("恭喜，精炼升阶成功~");
        SendEvent("RefineEquip", std::to_string(item.id) + "_" + std::to_string(item.PassiveSkillId) + "_" +
                                     std::to_string(item.PassiveSkillLv));
    } else {
        ShowToast("对不起，精炼升阶失败~");
    }
    CommitStore();
}

}  // namespace game
