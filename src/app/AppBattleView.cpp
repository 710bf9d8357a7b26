#include "app/AppBattleView.h"

#include "app/App.h"
#include "platform/ui/Canvas.h"

namespace game {

platform::Camera* AppBattleView::MainCamera() { return App::mainCamera.Get(); }

platform::Camera* AppBattleView::UICamera() {
    auto* config = App::UIConfig.Get();
    return config ? config->UICamera() : nullptr;
}

platform::SceneObject* AppBattleView::CombatCanvas() {
    auto* config = App::UIConfig.Get();
    auto* canvas = config ? config->CombatCanvas() : nullptr;
    return canvas ? canvas->gameObject() : nullptr;
}

}  // namespace game
