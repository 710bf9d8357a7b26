/*
 * Keeps progress in the player record's own list and sorts the table's tasks into working and
 * completed lists. Init links the two and runs once, on the first count or screen opening.
 * Counting and claiming change memory only, so a save by the caller makes them last.
 */
#include "progression/manager/TaskController.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "framework/core/Port.h"
#include "framework/time/DateTime.h"
#include "progression/manager/PlayerManager.h"
#include "progression/ports/Analytics.h"
#include "progression/ports/ProgressionScreens.h"
#include "progression/records/TaskVo.h"

namespace game {

namespace {

const TbTask& TaskTable() {
    return ConfigManager::Instance().tables->TbTask();
}

}  // namespace

void TaskController::Init() {
    if (wasInit) return;
    wasInit = true;
    tasksWorking.clear();
    tasksCompleted.clear();
    // Points into the player record, so a record must be loaded by now, and that same object must
    // stay in place while the pointer is used.
    RecordTaskVos = &PlayerManager::Instance().PlayerVo->RecordTaskVos;
    for (const auto& task : TaskTable().DataList()) {
        auto record = GetTaskVo(task->Id);
        // Progress alone is not enough: a finished but unclaimed task stays in the working list so
        // that it can still be claimed.
        if (record && record->Progress >= task->Count && record->WasPicked)
            tasksCompleted.push_back(task);
        else
            tasksWorking.push_back(task);
    }
}

void TaskController::PerformTask(int taskId) {
    Init();
    if (!TaskTable().GetOrDefault(taskId)) return;
    if (auto record = GetTaskVo(taskId)) {
        // Counting goes on past the goal and after the claim; the checks use at least, so extra
        // steps do no harm.
        ++record->Progress;
        return;
    }
    auto record = std::make_shared<TaskVo>();
    record->Id = taskId;
    record->Progress = 1;
    RecordTaskVos->push_back(record);
}

std::shared_ptr<TaskVo> TaskController::GetTaskVo(int taskId) const {
    if (!RecordTaskVos) return nullptr;
    auto it = std::find_if(RecordTaskVos->begin(), RecordTaskVos->end(),
                           [taskId](const auto& record) { return record->Id == taskId; });
    return it == RecordTaskVos->end() ? nullptr : *it;
}

bool TaskController::Reached(const Task& task) const {
    auto record = GetTaskVo(task.Id);
    return record && record->Progress >= task.Count;
}

bool TaskController::CheckPickTaskReward(const Task& wouldPickTask) const {
    auto record = GetTaskVo(wouldPickTask.Id);
    // Reached is false without a record, so it must come first to keep a null record from being
    // dereferenced.
    return Reached(wouldPickTask) && !record->WasPicked;
}

bool TaskController::TryPickTaskReward(const RowPtr<Task>& wouldPickTask) {
    if (!CheckPickTaskReward(*wouldPickTask)) return false;
    auto record = GetTaskVo(wouldPickTask->Id);
    // Marks the claim only; giving out the reward is left to the caller.
    record->WasPicked = true;
    record->PickRewardDate = DateTime::LocalNow().Date();
    std::erase(tasksWorking, wouldPickTask);
    tasksCompleted.push_back(wouldPickTask);
    if (auto* analytics = Port<Analytics>::Installed())
        analytics->Event("PickTasKReward", std::to_string(wouldPickTask->Id));
    return true;
}

platform::Task<void> TaskController::ShowTaskUI() {
    Init();
    std::stable_sort(tasksWorking.begin(), tasksWorking.end(), [this](const auto& a, const auto& b) {
        const bool aReached = Reached(*a), bReached = Reached(*b);
        // With task 1 unfinished and tasks 2 and 3 reached, the order becomes 2, 3, 1.
        return aReached != bReached ? aReached : a->Id < b->Id;
    });
    if (auto* screens = Port<ProgressionScreens>::Installed())
        taskUI = co_await screens->ShowTaskUI(tasksWorking, tasksCompleted, *RecordTaskVos);
}

void TaskController::RefreshUI() {
    if (taskUI) taskUI->RefreshUI();
}

}  // namespace game
