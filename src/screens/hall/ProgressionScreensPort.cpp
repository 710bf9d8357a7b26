/*
 * Opens the equipment, task, role and buff choice screens through UIManager, returning the awaited
 * ones as interfaces and leaving the role attributes popup to run by itself.
 */
#include "screens/hall/ProgressionScreensPort.h"

#include "screens/battle/SelectBuffUI.h"
#include "screens/equipment/EquipUI.h"
#include "screens/equipment/RoleAttrsUI.h"
#include "screens/task/TaskUI.h"
#include "shell/ui/UIManager.h"

namespace game {

platform::Task<std::shared_ptr<EquipScreen>> ProgressionScreensPort::ShowEquipUI() {
    std::shared_ptr<EquipScreen> screen = co_await UIManager::Instance().Show<EquipUI>();
    co_return screen;
}

platform::Task<std::shared_ptr<TaskScreen>> ProgressionScreensPort::ShowTaskUI(
    const RowList<Task>& working, const RowList<Task>& completed, const std::vector<std::shared_ptr<TaskVo>>& records) {
    // The arguments carry the addresses of the three lists, not copies. The caller must keep the
    // lists alive and in place for as long as the task screen reads them, which includes the whole
    // awaited show.
    TaskUI::Args args{&working, &completed, &records};
    std::shared_ptr<TaskScreen> screen = co_await UIManager::Instance().Show<TaskUI>(args);
    co_return screen;
}

void ProgressionScreensPort::ShowRoleAttrsUI(const std::shared_ptr<RoleVo>& role) {
    UIManager::Instance().Show<RoleAttrsUI>({role}).Forget();
}

platform::Task<std::shared_ptr<SelectBuffScreen>> ProgressionScreensPort::ShowSelectBuffUI(
    std::vector<SelectVo> selectVos) {
    SelectBuffUI::Args args{std::move(selectVos)};
    std::shared_ptr<SelectBuffScreen> screen = co_await UIManager::Instance().Show<SelectBuffUI>(std::move(args));
    co_return screen;
}

}  // namespace game
