/*
 * Runs the buff choice in rounds: ShowSelectBuffUI clears selectVos, RandomSelectBuffs shuffles
 * shuffleBuffs and offers positions in it, and UpdateSelectedStats turns a chosen position back
 * into a row and records it in selectedStatsList. A SelectVo therefore points at the right row
 * only until the next shuffle, so a pick must be recorded before another round starts. The
 * recorded levels feed the filter of later rounds.
 */
#include "progression/buffpick/BuffController.h"

#include "config/ConfigManager.h"
#include "config/tables/Tables.h"
#include "framework/core/Port.h"
#include "framework/utils/RandomUtils.h"
#include "platform/core/Log.h"

namespace game {

platform::Task<void> BuffController::ShowSelectBuffUI() {
    // RandomSelectBuffs appends and counts existing entries toward the limit, so leftovers would
    // crowd out new offers.
    selectVos.clear();
    RandomSelectBuffs();
    if (selectVos.empty()) {
        platform::Log("过滤得到的buff选择数量为0");
        co_return;
    }
    if (auto* screens = Port<ProgressionScreens>::Installed()) _selectBuffUI = co_await screens->ShowSelectBuffUI(selectVos);
}

void BuffController::RandomSelectBuffs() {
    // The row pointers are collected once; later rounds reshuffle the same list in place.
    if (shuffleBuffs.empty())
        for (const auto& row : ConfigManager::Instance().tables->TbBuff().DataList()) shuffleBuffs.push_back(row);
    RandomUtils::Shuffle(shuffleBuffs);
    for (size_t i = 0; i < shuffleBuffs.size() && selectVos.size() < selectCountLimit; ++i) {
        const auto& row = shuffleBuffs[i];
        if (row->Category != 0) continue;
        const SelectedStats* picked = GetSelectedStats(SelectType::Buff, row->Id);
        // With a buff held at level 2, its rows at levels 1 and 2 are skipped, while one at level
        // 3 stays eligible.
        if (picked && picked->Lv >= row->Lv) continue;
        selectVos.push_back({SelectType::Buff, static_cast<int>(i)});
    }
}

RowPtr<Buff> BuffController::GetSelectBuff(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= shuffleBuffs.size()) return nullptr;
    return shuffleBuffs[static_cast<size_t>(index)];
}

void BuffController::UpdateSelectedStats(const SelectVo& selectVo) {
    if (selectVo.SelectType != SelectType::Buff) return;
    const RowPtr<Buff> row = GetSelectBuff(selectVo.Index);
    if (!row) return;
    SelectedStats* entry = Find(SelectType::Buff, row->Id);
    // Count starts at 0 because the increment below also runs for a new entry. Growing the list
    // can invalidate pointers returned earlier by GetSelectedStats.
    if (!entry) entry = &selectedStatsList.emplace_back(SelectedStats{SelectType::Buff, row->Id, row->Lv, 0});
    entry->Lv = row->Lv;
    ++entry->Count;
}

SelectedStats* BuffController::Find(game::SelectType selectType, int id) {
    for (auto& entry : selectedStatsList)
        if (entry.SelectType == selectType && entry.Id == id) return &entry;
    return nullptr;
}

const SelectedStats* BuffController::GetSelectedStats(game::SelectType selectType, int id) const {
    return const_cast<BuffController*>(this)->Find(selectType, id);
}

bool BuffController::CheckExistSelectedBuff(int buffId, int buffLv) const {
    const SelectedStats* entry = GetSelectedStats(SelectType::Buff, buffId);
    return entry && entry->Lv == buffLv;
}

bool BuffController::CheckExistSelectedBuff(int buffId) const {
    return GetSelectedStats(SelectType::Buff, buffId) != nullptr;
}

std::vector<std::pair<int, int>> BuffController::SelectedBuffs() const {
    std::vector<std::pair<int, int>> buffs;
    for (const auto& entry : selectedStatsList)
        if (entry.SelectType == SelectType::Buff) buffs.emplace_back(entry.Id, entry.Lv);
    return buffs;
}

}  // namespace game
