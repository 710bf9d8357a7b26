#pragma once
#include <memory>
#include <vector>

#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "platform/async/Task.h"
#include "progression/records/SelectedStats.h"
#include "progression/equip/EquipVo.h"
#include "progression/equip/PropVo.h"

namespace platform {
class SceneObject;
}

namespace game {

struct RoleVo;
struct TaskVo;

// The equipment screen as its controller drives it. The screen keeps the very lists it is handed
// and edits them as items move.
class EquipScreen {
public:
    virtual ~EquipScreen() = default;
    virtual void RefreshUI(EquipList& bagEquips, EquipList& dressEquips, EquipList& storeEquips,
                           PropList& bagProps, PropList& storeProps, int unlockStoreRow) = 0;
    virtual bool IsShowing() const = 0;
    // The warehouse view is open.
    virtual bool IsStoreOpen() const = 0;
    virtual void Close() = 0;
    // Removes every unlocked bag item whose colour is ticked, adds their worth in gems and saves
    // the bag.
    virtual void DecomposeSatisfyColorCheckList(const std::vector<bool>& colorChecks) = 0;
    // The tip panels' moves of the item shown in `cell` (the item cell's object): into the
    // warehouse, out of it, wearing and taking off.
    virtual void PutInProcess(platform::SceneObject* cell, const EquipVoPtr& item) = 0;
    virtual void PutInProcess(platform::SceneObject* cell, const PropVoPtr& stack) = 0;
    virtual void TakeOutProcess(platform::SceneObject* cell, const EquipVoPtr& item) = 0;
    virtual void TakeOutProcess(platform::SceneObject* cell, const PropVoPtr& stack) = 0;
    virtual void DressProcess(platform::SceneObject* cell, const EquipVoPtr& item) = 0;
    virtual void UndressProcess(platform::SceneObject* cell, const EquipVoPtr& item) = 0;
};

// The task screen as its controller drives it.
class TaskScreen {
public:
    virtual ~TaskScreen() = default;
    virtual void RefreshUI() = 0;
};

// The buff choice popup as its controller keeps it once shown.
class SelectBuffScreen {
public:
    virtual ~SelectBuffScreen() = default;
};

// The screens progression opens, through Port<ProgressionScreens>; the screen manager's screens
// implement it.
class ProgressionScreens {
public:
    virtual ~ProgressionScreens() = default;
    virtual platform::Task<std::shared_ptr<EquipScreen>> ShowEquipUI() = 0;
    // With the lists themselves: working rows, completed rows and the player's task records.
    virtual platform::Task<std::shared_ptr<TaskScreen>> ShowTaskUI(
        const RowList<Task>& working, const RowList<Task>& completed,
        const std::vector<std::shared_ptr<TaskVo>>& records) = 0;
    virtual void ShowRoleAttrsUI(const std::shared_ptr<RoleVo>& role) = 0;
    virtual platform::Task<std::shared_ptr<SelectBuffScreen>> ShowSelectBuffUI(std::vector<SelectVo> selectVos) = 0;
};

}  // namespace game
