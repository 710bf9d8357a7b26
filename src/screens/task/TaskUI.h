#pragma once
#include <memory>
#include <vector>

#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "platform/assets/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ports/ProgressionScreens.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

struct TaskVo;

class TaskUIComps : public Comps<TaskUIComps> {
public:
    platform::Button* Button_Close = nullptr;
    platform::Button* btnWorking = nullptr;
    platform::RectTransform* Tab_Focus0 = nullptr;
    platform::Button* btnCompleted = nullptr;
    platform::RectTransform* Tab_Focus1 = nullptr;
    platform::RectTransform* Content = nullptr;

    static const BindingTable<TaskUIComps>& Table();
};

class TaskCellComps : public Comps<TaskCellComps> {
public:
    platform::Image* Icon = nullptr;
    platform::Text* TextMessage = nullptr;
    platform::Text* TextProgress = nullptr;
    platform::RectTransform* Get = nullptr;
    platform::Image* RewardIcon = nullptr;
    platform::Text* TextReward = nullptr;
    platform::Button* Button_Claim = nullptr;
    platform::Text* TextCompleted = nullptr;

    static const BindingTable<TaskCellComps>& Table();
};

// The tasks in two tabs: working (not claimed yet, reached ones first) and completed. A reached
// task's row claims its loot through the reward panel's claim; the task is then recorded as
// picked and leaves the working tab half a second later.
class TaskUI : public BaseUI, public TaskScreen {
public:
    static inline const ComponentUIAttribute componentUI{"TaskUI", "Task", false};
    static constexpr platform::Color unactiveColor{0.29f, 0.675f, 0.97f, 1};
    static constexpr const char* DefaultIcon = "Sprites/Common/character_lv_icon_trophy.png";

    platform::Task<void> LoadResources() override;
    void Init() override;
    // [the controller's working list, its completed list, the player's task records], each by address.
    struct Args {
        // The caller's lists, which outlive the screen's showing; none are empty lists
        const RowList<Task>* working = nullptr;
        const RowList<Task>* completed = nullptr;
        const std::vector<std::shared_ptr<TaskVo>>* records = nullptr;
    };
    void SetData(const Args& args);
    void OnHide() override;
    void SetTab(bool isWorkingTab);
    void RefreshUI() override { SetTab(isWorkingTab); }

    std::unique_ptr<TaskUIComps> comps;
    platform::Text* txtWorkingTab = nullptr;
    platform::Text* txtCompletedTab = nullptr;
    bool isWorkingTab = true;
    const RowList<Task>* tasksWorking = nullptr;
    const RowList<Task>* tasksCompleted = nullptr;
    const std::vector<std::shared_ptr<TaskVo>>* recordTaskVos = nullptr;
    std::vector<std::unique_ptr<TaskCellComps>> taskCellCompsList;

private:
    void BuildRows();
    TaskCellComps& RowAt(size_t index);
    void FillRow(TaskCellComps& row, const RowPtr<Task>& task, const RowPtr<Loot>& loot);
    void Claim(platform::Button* button, const RowPtr<Task>& task, const RowPtr<Loot>& loot,
               const std::vector<platform::Vector3>& start);

    std::shared_ptr<platform::Template> cellTemplate_;
};

template <>
inline const ComponentUIAttribute* kComponentUI<TaskUI> = &TaskUI::componentUI;

}  // namespace game
