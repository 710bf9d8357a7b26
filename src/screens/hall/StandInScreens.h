#pragma once
#include <memory>
#include <string>

#include "progression/ports/EconomyScreens.h"
#include "progression/ports/ProgressionScreens.h"
#include "shell/ui/BaseUI.h"

// The handles the ports give progression for a feature screen whose page is still the empty
// template of the hall (shell/home/HallPages): they close the page and draw nothing else. Each goes
// when its screen is built.
namespace game::standin {

// Shows the class provided under `uiName` and hands back its handle; null when nothing shows.
template <typename Handle>
platform::Task<std::shared_ptr<Handle>> ShowPage(std::string uiName);

class Page {
public:
    explicit Page(std::shared_ptr<BaseUI> page) : page_(std::move(page)) {}

protected:
    void ClosePage() { page_->CloseSelf(); }
    bool PageShowing() const { return page_->isShowing(); }

private:
    std::shared_ptr<BaseUI> page_;
};

}  // namespace game::standin
