#pragma once
#include <memory>
#include <vector>

#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "framework/core/Injector.h"
#include "platform/async/Task.h"
#include "progression/records/TaskVo.h"

namespace game {

class TaskScreen;

// One-time goals: counts progress by task id at fixed events, answers and records claims, and
// opens the task screen. A task without a record has progress 0; a claimed task moves to the
// completed list for good.
class TaskController : public IInjectable {
public:
    bool wasInit = false;
    RowList<Task> tasksWorking;
    RowList<Task> tasksCompleted;
    // The player record's own list.
    std::vector<std::shared_ptr<TaskVo>>* RecordTaskVos = nullptr;
    std::shared_ptr<TaskScreen> taskUI;

    // Builds both lists once from the table and the records: claimed tasks are completed.
    void Init();
    // Counts one step; an id the table does not hold changes nothing.
    void PerformTask(int taskId);
    std::shared_ptr<TaskVo> GetTaskVo(int taskId) const;
    // A record exists, its progress has reached the row's count and it is not claimed.
    bool CheckPickTaskReward(const Task& wouldPickTask) const;
    // Records the claim (claimed, today's local date, moved to the completed list).
    bool TryPickTaskReward(const RowPtr<Task>& wouldPickTask);
    // Sorts the working list (claimable first, then by id) and opens the task screen.
    platform::Task<void> ShowTaskUI();
    void RefreshUI();

private:
    bool Reached(const Task& task) const;
};

}  // namespace game
