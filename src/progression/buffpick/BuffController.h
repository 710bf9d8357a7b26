#pragma once
#include <memory>
#include <vector>

#include "config/tables/RowBase.h"
#include "config/tables/SkillRows.h"
#include "framework/core/Injector.h"
#include "platform/async/Task.h"
#include "progression/records/SelectedStats.h"
#include "progression/ports/ProgressionScreens.h"

namespace game {

// The buffs picked before battle, for the run: offers up to three random buffs of category 0
// that are not already picked at their level or higher, and records picks (a buff picked again
// takes the new level). The combat stage casts every picked buff on the hero side at the start.
class BuffController : public IInjectable {
public:
    static constexpr size_t selectCountLimit = 3;

    std::vector<SelectedStats> selectedStatsList;
    std::vector<RowPtr<Buff>> shuffleBuffs;
    std::vector<SelectVo> selectVos;
    std::shared_ptr<SelectBuffScreen> _selectBuffUI;

    // Offers fresh buffs on the choice popup; nothing when every buff is filtered out.
    platform::Task<void> ShowSelectBuffUI();
    // Fills selectVos from a fresh shuffle of the buff table.
    void RandomSelectBuffs();
    // The row at that position of the shuffled array, or nullptr outside it.
    RowPtr<Buff> GetSelectBuff(int index) const;
    void UpdateSelectedStats(const SelectVo& selectVo);
    const SelectedStats* GetSelectedStats(game::SelectType selectType, int id) const;
    const std::vector<SelectedStats>& GetSelectedStatsList() const { return selectedStatsList; }
    bool CheckExistSelectedBuff(int buffId, int buffLv) const;
    bool CheckExistSelectedBuff(int buffId) const;
    // The picked buffs as (id, level), in pick order.
    std::vector<std::pair<int, int>> SelectedBuffs() const;

private:
    SelectedStats* Find(game::SelectType selectType, int id);
};

}  // namespace game
