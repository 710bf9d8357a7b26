/*
 * Opens screens for progression through the screen manager and wraps the shown page in a small
 * adapter of the interface progression expects. The equipment and task calls are coroutines that
 * finish once the page is shown, and give null when the manager returns no page.
 */
#include "shell/progression/ScreensPort.h"

#include "shell/home/HallPages.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {

class EquipPage : public EquipScreen {
public:
    // Shares ownership of the page, so IsShowing() and Close() can use it for as long as
    // progression keeps the adapter.
    explicit EquipPage(std::shared_ptr<BaseUI> page) : page_(std::move(page)) {}
    void RefreshUI(const EquipList&, const EquipList&, const EquipList&, const PropList&, const PropList&,
                   int) override {}
    bool IsShowing() const override { return page_->isShowing(); }
    bool IsStoreOpen() const override { return false; }
    void Close() override { page_->CloseSelf(); }
    void DecomposeSatisfyColorCheckList(const std::vector<bool>&) override {}

private:
    std::shared_ptr<BaseUI> page_;
};

class TaskPage : public TaskScreen {
public:
    void RefreshUI() override {}
};

}  // namespace

platform::Task<std::shared_ptr<EquipScreen>> ScreensPort::ShowEquipUI() {
    std::shared_ptr<BaseUI> page = co_await UIManager::Instance().Show<pages::EquipUI>();
    co_return page ? std::make_shared<EquipPage>(std::move(page)) : nullptr;
}

platform::Task<std::shared_ptr<TaskScreen>> ScreensPort::ShowTaskUI(const RowList<Task>&, const RowList<Task>&,
                                                                   const std::vector<std::shared_ptr<TaskVo>>&) {
    std::shared_ptr<BaseUI> page = co_await UIManager::Instance().Show<pages::TaskUI>();
    // The page is needed here just to tell success from failure; TaskPage keeps no link to it.
    co_return page ? std::make_shared<TaskPage>() : nullptr;
}

void ScreensPort::ShowRoleAttrsUI(const std::shared_ptr<RoleVo>&) {
    // Not awaited: the caller goes on at once, and the role is not passed to the page.
    UIManager::Instance().Show<pages::RoleAttrsUI>().Forget();
}

}  // namespace game
