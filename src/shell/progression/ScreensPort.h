#pragma once
#include "progression/ports/ProgressionScreens.h"

namespace game {

// The screens progression opens, through the screen manager. The equipment and task screens are
// still the empty pages of their templates: they show, hide and report showing, and have no lists
// to draw yet.
class ScreensPort : public ProgressionScreens {
public:
    platform::Task<std::shared_ptr<EquipScreen>> ShowEquipUI() override;
    platform::Task<std::shared_ptr<TaskScreen>> ShowTaskUI(const RowList<Task>& working,
                                                          const RowList<Task>& completed,
                                                          const std::vector<std::shared_ptr<TaskVo>>& records) override;
    void ShowRoleAttrsUI(const std::shared_ptr<RoleVo>& role) override;
};

}  // namespace game
