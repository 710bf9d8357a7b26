/*
 * Binds and opens a dimming overlay that callers drive through two static calls, with no instance
 * in hand. The screen manager finds the screen by its class.
 */
#include "shell/overlay/FadeUI.h"

#include "shell/ui/BindingCatalog.h"
#include "shell/ui/UIManager.h"

namespace game {
namespace {
GAME_CATALOG_TEMPLATE(FadeUI::componentUI.path(), &FadeUIComps::Missing);
}  // namespace

const BindingTable<FadeUIComps>& FadeUIComps::Table() {
    using T = BindingTable<FadeUIComps>;
    static const T table{
        T::Bind("Dimed", "Dimed", &FadeUIComps::Dimed),
        T::Bind("Text_Tips", "Popup/Text_Tips", &FadeUIComps::Text_Tips),
    };
    return table;
}

void FadeUI::Init() {
    comps = std::make_unique<FadeUIComps>();
    comps->Init(transform());
    isPlayPopAudio = false;
    useAnchorPresetsStretchAll = true;
    fullScreenFlag = true;
    SetUIFloat(ZOrder);
}

// Forget() returns without waiting, so the overlay may not be up yet when the caller goes on.
void FadeUI::FadeIn() { UIManager::Instance().Show<FadeUI>().Forget(); }

void FadeUI::FadeOut() { UIManager::Instance().Hide<FadeUI>(); }

}  // namespace game
