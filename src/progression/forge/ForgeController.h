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

// The forge: opens the forge screen with the worn and bag equipment, remembers the item put into
// its slot, and intensifies and refines items. Both upgrades pay their props and gems first and
// can fail after paying; the cost, the result and the item are committed to the store together.
class ForgeController : public IInjectable {
public:
    std::shared_ptr<ForgeScreen> _forgeUI;
    // The item last put into the forge slot.
    EquipVoPtr addEquipVo;

    platform::Task<std::shared_ptr<ForgeScreen>> ShowForgeUI();
    void HideForgeUI();
    void ForgeAdd(platform::SceneObject* cell, const EquipVoPtr& item);
    void ForgeRemove(platform::SceneObject* cell, const EquipVoPtr& item);

    // The step to the row's level; the screen has checked the row, the phase, the props and gems.
    void Intensify(EquipVo& item, const Forge& row);
    // The step to the row's phase, checked by the screen like an intensify.
    void Refine(EquipVo& item, const game::Refine& row);

private:
    // Takes each pair's count from the bag stack (an emptied stack stays) and the gems.
    static void SpendCost(const RowList<Pair>& propPairs, int gemCost);
    // One draw of the shared random source against the success rate.
    static bool Succeeded(float successRate);
};

}  // namespace game
