/*
 * Shows a page by name and wraps it in the requested handle type, passing a missing page on as
 * null.
 */
#include "screens/hall/StandInScreens.h"

#include "shell/ui/UIManager.h"

namespace game::standin {

template <typename Handle>
platform::Task<std::shared_ptr<Handle>> ShowPage(std::string uiName) {
    std::shared_ptr<BaseUI> page = co_await UIManager::Instance().Show(uiName);
    co_return page ? std::make_shared<Handle>(std::move(page)) : nullptr;
}


}  // namespace game::standin
