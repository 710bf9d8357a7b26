#pragma once
#include <memory>

#include "config/tables/EquipRows.h"
#include "config/tables/RowBase.h"
#include "framework/core/Injector.h"
#include "platform/async/Task.h"
#include "progression/equip/EquipVo.h"

namespace platform {
class SceneObject;
}

namespace game {

class ForgeScreen;

// What keeps an upgrade from going ahead, in the order the forge checks; None lets it go.
enum class ForgeRefusal {
    None,
    NoIntensifyItem,
    LvMax,
    NoIntensifyConfig,
    NoRefineItem,
    PhaseMax,
    PropsShort,
    PhaseLow,
    GemsShort,
};

// The forge: opens the forge screen with the worn and bag equipment, remembers the item put into
// its slot, and intensifies and refines items. An upgrade goes ahead only when its checks pass;
// it pays its props and gems first and can fail after paying; the cost, the result and the item are
// committed to the store together.
class ForgeController : public IInjectable {
public:
    static constexpr const char* LvMaxTips = "强化等级已满~";
    static constexpr const char* PhaseUpgradeTips = "当前强化等级已满，请升阶突破~";
    static constexpr const char* NoIntensifyConfigTips = "暂无强化等级配置~";
    static constexpr const char* PhaseMaxTips = "精炼星阶已满星~";

    std::shared_ptr<ForgeScreen> _forgeUI;
    // The item last put into the forge slot.
    EquipVoPtr addEquipVo;

    platform::Task<std::shared_ptr<ForgeScreen>> ShowForgeUI();
    void HideForgeUI();
    void ForgeAdd(platform::SceneObject* cell, const EquipVoPtr& item);
    void ForgeRemove(platform::SceneObject* cell, const EquipVoPtr& item);

    // The rows of the item's next intensify level and next refine phase; nullptr when there is none.
    static RowPtr<Forge> IntensifyRow(const EquipVo& item);
    static RowPtr<game::Refine> RefineRow(const EquipVo& item);

    // Whether `item` (nullptr: none in the slot) can take the step of `row` (nullptr: no row for
    // its next level or phase): the level cap, the row, the props in the bag, the phase and the gems.
    ForgeRefusal CanIntensify(const EquipVo* item, const Forge* row) const;
    // The row, the props in the bag and the gems.
    ForgeRefusal CanRefine(const EquipVo* item, const game::Refine* row) const;
    // The toast a refusal shows (empty for None).
    static const char* RefusalText(ForgeRefusal refusal);

    // The step to the row's level, when CanIntensify lets it; the refusal otherwise, nothing spent.
    ForgeRefusal Intensify(EquipVo& item, const Forge& row);
    // The step to the row's phase, when CanRefine lets it.
    ForgeRefusal Refine(EquipVo& item, const game::Refine& row);

private:
    // Whether the bag holds each pair's count.
    bool HasProps(const RowList<Pair>& propPairs) const;
    // Takes each pair's count from the bag stack (an emptied stack stays) and the gems.
    static void SpendCost(const RowList<Pair>& propPairs, int gemCost);
    // One draw of the shared random source against the success rate.
    static bool Succeeded(float successRate);
};

}  // namespace game
