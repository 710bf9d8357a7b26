#pragma once
#include "progression/ports/ProgressionScreens.h"

namespace game {

// The equipment, task, role and buff choice screens progression opens, through the screen manager.
class ProgressionScreensPort : public ProgressionScreens {
public:
    platform::Task<std::shared_ptr<EquipScreen>> ShowEquipUI() override;
    platform::Task<std::shared_ptr<TaskScreen>> ShowTaskUI(const RowList<Task>& working,
                                                          const RowList<Task>& completed,
                                                          const std::vector<std::shared_ptr<TaskVo>>& records) override;
    void ShowRoleAttrsUI(const std::shared_ptr<RoleVo>& role) override;
    platform::Task<std::shared_ptr<SelectBuffScreen>> ShowSelectBuffUI(std::vector<SelectVo> selectVos) override;
};

}  // namespace game
