/*
 * Fills a two-tab task list and pays out rewards. SetData stores the addresses of the caller's
 * lists, and SetTab picks one of them and has BuildRows redraw it. Rows are spawned once and then
 * reused: a rebuild hides them all, RowAt shows or adds the ones needed, and FillRow sets the
 * texts, visibility and claim listener. A claim goes through the task controller and the reward
 * panel, then ends in RefreshUI, which runs the same rebuild on the current tab.
 */
#include "screens/task/TaskUI.h"

#include <string>

#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "config/ResConsts.h"
#include "framework/assets/AssetManager.h"
#include "framework/events/Messenger.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/Tweens.h"
#include "progression/Controllers.h"
#include "progression/records/TaskVo.h"
#include "progression/manager/TaskController.h"
#include "screens/common/HallWallet.h"
#include "screens/rewards/Rewards.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using TaskTable = BindingTable<TaskUIComps>;
using CellTable = BindingTable<TaskCellComps>;

GAME_CATALOG_TEMPLATE(TaskUI::componentUI.path(), &TaskUIComps::Missing);
GAME_CATALOG_TEMPLATE("Prefabs/UI/Task/TaskCell", &TaskCellComps::Missing);

constexpr platform::Color White{1, 1, 1, 1};

// The null check here lets callers pass optional elements without testing them, as a missing one
// goes on as a null game object.
void SetShown(platform::Component* element, bool visible) {
    ActiveUtils::SetActive(element ? element->gameObject() : nullptr, visible);
}

// Progress is not clamped to the count, so 7 of 5 would read "(7/5)".
std::string Progress(int progress, int count) {
    return "(" + std::to_string(progress) + "/" + std::to_string(count) + ")";
}
}  // namespace

const TaskTable& TaskUIComps::Table() {
    static const TaskTable table{
        TaskTable::Bind("Button_Close", "Popup/Button_Close", &TaskUIComps::Button_Close),
        TaskTable::Bind("btnWorking", "Popup/Tab_Menu/btnWorking", &TaskUIComps::btnWorking),
        TaskTable::Bind("Tab_Focus0", "Popup/Tab_Menu/btnWorking/Tab_Focus0", &TaskUIComps::Tab_Focus0),
        TaskTable::Bind("btnCompleted", "Popup/Tab_Menu/btnCompleted", &TaskUIComps::btnCompleted),
        TaskTable::Bind("Tab_Focus1", "Popup/Tab_Menu/btnCompleted/Tab_Focus1", &TaskUIComps::Tab_Focus1),
        TaskTable::Bind("Content", "Popup/ScrollView/Viewport/Content", &TaskUIComps::Content),
    };
    return table;
}

// RewardIcon and TextReward sit under Get in the paths, so hiding Get for a picked task takes the
// reward display away with it.
const CellTable& TaskCellComps::Table() {
    static const CellTable table{
        CellTable::Bind("Icon", "Icon", &TaskCellComps::Icon),
        CellTable::Bind("TextMessage", "TextMessage", &TaskCellComps::TextMessage),
        CellTable::Bind("TextProgress", "TextProgress", &TaskCellComps::TextProgress),
        CellTable::Bind("Get", "Get", &TaskCellComps::Get),
        CellTable::Bind("RewardIcon", "Get/RewardIcon", &TaskCellComps::RewardIcon),
        CellTable::Bind("TextReward", "Get/TextReward", &TaskCellComps::TextReward),
        CellTable::Bind("Button_Claim", "Button_Claim", &TaskCellComps::Button_Claim),
        CellTable::Bind("TextCompleted", "TextCompleted", &TaskCellComps::TextCompleted),
    };
    return table;
}

// The template has to be loaded before SetData, because BuildRows stops after hiding the old rows
// when there is none.
platform::Task<void> TaskUI::LoadResources() {
    cellTemplate_ = co_await AssetManager::Instance().GetTemplate(ResConsts::TaskCellUrl);
}

void TaskUI::Init() {
    comps = std::make_unique<TaskUIComps>();
    comps->Init(transform());
    auto tab = [this](platform::Button* button, bool working) {
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires. A missing button leaves its label null, and SetTab checks for that.
        if (!button) return static_cast<platform::Text*>(nullptr);
        button->onClick.AddListener([this, working] {
            AudioManager::Instance().PlayAudio("Click");
            SetTab(working);
        });
        return button->gameObject()->GetComponentInChildren<platform::Text>();
    };
    txtWorkingTab = tab(comps->btnWorking, true);
    txtCompletedTab = tab(comps->btnCompleted, false);
    if (comps->Button_Close) comps->Button_Close->onClick.AddListener([this] { CloseSelf(); });
    SetUIFloat(Consts::UI_ZAxis4BlockModel);
}

void TaskUI::SetData(const Args& args) {
    // These are static because the screen keeps only addresses. After this call the list pointers
    // are never null, even when the caller passed none.
    static const RowList<Task> none;
    static const std::vector<std::shared_ptr<TaskVo>> noRecords;
    tasksWorking = args.working ? args.working : &none;
    tasksCompleted = args.completed ? args.completed : &none;
    recordTaskVos = args.records ? args.records : &noRecords;
    SetTab(true);
}

void TaskUI::OnHide() { Messenger::Broadcast(Consts::OnShowModelNotify); }

void TaskUI::SetTab(bool working) {
    isWorkingTab = working;
    SetShown(comps->Tab_Focus0, working);
    SetShown(comps->Tab_Focus1, !working);
    if (txtWorkingTab) txtWorkingTab->color = working ? White : unactiveColor;
    if (txtCompletedTab) txtCompletedTab->color = working ? unactiveColor : White;
    BuildRows();
    // Puts the content back at its origin on every switch, and also on the refresh that follows a
    // claim.
    if (comps->Content) comps->Content->gameObject()->localPosition = {0, 0, 0};
}

// The index may be at most the current row count, since a new row is appended at the end.
// BuildRows asks for 0, 1, 2 and so on without gaps, which keeps row and task positions equal.
TaskCellComps& TaskUI::RowAt(size_t index) {
    if (index < taskCellCompsList.size()) {
        taskCellCompsList[index]->transform->SetActive(true);
        return *taskCellCompsList[index];
    }
    auto row = std::make_unique<TaskCellComps>();
    row->Init(platform::ObjectPool::Spawn(cellTemplate_, comps->Content->gameObject(), false));
    taskCellCompsList.push_back(std::move(row));
    return *taskCellCompsList.back();
}

void TaskUI::BuildRows() {
    for (size_t i = 0; i < taskCellCompsList.size(); ++i) {
        GAME_LOG("CleanupCells i: " + std::to_string(i));
        // FillRow adds a fresh listener on each rebuild. Without this removal a reused button
        // would keep the old ones, and one tap would claim for earlier tasks as well.
        if (auto* claim = taskCellCompsList[i]->Button_Claim) claim->onClick.RemoveAllListeners();
        // Surplus rows stay hidden in the list: going from 5 tasks to 3 leaves rows 3 and 4
        // inactive until a longer list needs them.
        taskCellCompsList[i]->transform->SetActive(false);
    }
    const RowList<Task>* tasks = isWorkingTab ? tasksWorking : tasksCompleted;
    if (!tasks || !cellTemplate_ || !comps->Content) return;
    for (size_t i = 0; i < tasks->size(); ++i) {
        const RowPtr<Task>& task = (*tasks)[i];
        RowPtr<Loot> loot = ConfigManager::Instance().tables->TbLoot().GetOrDefault(task->LootId);
        if (!loot) {
            GAME_LOG_ERROR("TaskUI: task " + std::to_string(task->Id) + " has no loot " + std::to_string(task->LootId));
            return;
        }
        FillRow(RowAt(i), task, loot);
    }
}

// A task without a record counts as progress 0 and not picked, so it shows its reward but no claim
// button.
void TaskUI::FillRow(TaskCellComps& row, const RowPtr<Task>& task, const RowPtr<Loot>& loot) {
    const auto record = GetController<TaskController>()->GetTaskVo(task->Id);
    if (row.TextMessage) row.TextMessage->text = task->Name;
    const bool picked = record && record->WasPicked;
    const int progress = record ? record->Progress : 0;
    if (row.TextProgress) row.TextProgress->text = Progress(progress, task->Count);
    // The counter appears only for tasks with more than one step that are not picked. With a count
    // of 5 and progress 3 it reads "(3/5)" and the claim button is hidden; at 5 both are shown;
    // with a count of 1 there is no counter.
    SetShown(row.TextProgress, record ? task->Count >= 2 && !picked : task->Count > 1);
    SetShown(row.Button_Claim, record && progress >= task->Count && !picked);
    SetShown(row.Get, !picked);
    SetShown(row.TextCompleted, picked);
    if (record && row.Button_Claim) {
        const platform::Vector3 from = row.RewardIcon ? row.RewardIcon->gameObject()->Position() : platform::Vector3{};
        platform::Button* button = row.Button_Claim;
        // The start list holds the icon's position three times, as read when the row was filled.
        // Task and loot are captured by value because the listener runs long after this call's
        // references have ended.
        button->onClick.AddListener([this, button, task, loot, start = std::vector{from, from, from}] {
            Claim(button, task, loot, start);
        });
    }
    if (row.TextReward) row.TextReward->text = loot->Name;
    UIUtils::FillSpriteAsync(row.RewardIcon, loot->Icon, true);
    UIUtils::FillSpriteAsync(row.Icon, task->Icon.empty() ? DefaultIcon : task->Icon, true);
}

void TaskUI::Claim(platform::Button* button, const RowPtr<Task>& task, const RowPtr<Loot>& loot,
                   const std::vector<platform::Vector3>& start) {
    UIUtils::ButtonDelayTakeEffect(button);
    AudioManager::Instance().PlayAudio("Click");
    auto tasks = GetController<TaskController>();
    // Checked before the reward panel is involved, so a task the controller refuses grants
    // nothing. The button delay and the click sound have already happened by then.
    if (!tasks->CheckPickTaskReward(*task)) return;
    // The callbacks hold this shared pointer, so the screen object still exists when the claim
    // finishes and when the delayed refresh fires.
    auto self = std::static_pointer_cast<TaskUI>(shared_from_this());
    Rewards::Claim(
        *loot, start, HallWallet::EndPositions(),
        [self, tasks, task] {
            // The task is marked as picked only in the success callback, so a failed claim leaves
            // it unmarked and the row as it was.
            tasks->TryPickTaskReward(task);
            platform::Tweens::DelayedCall(0.5f, [self] { self->RefreshUI(); }, true);
        },
        [] { GAME_LOG_WARNING("领取失败"); }, 1);
}

}  // namespace game
