/*
 * Answers the battle's camera and canvas lookups from the application object and its UI
 * configuration, giving nullptr while the application, the configuration or the canvas is absent.
 */
#include "app/AppBattleView.h"

#include "app/App.h"
#include "platform/ui/Canvas.h"

namespace game {

platform::Camera* AppBattleView::MainCamera() {
    App* app = App::Existing();
    return app ? app->mainCamera.Get() : nullptr;
}

platform::Camera* AppBattleView::UICamera() {
    auto* config = App::ExistingUIConfig();
    return config ? config->UICamera() : nullptr;
}

platform::SceneObject* AppBattleView::CombatCanvas() {
    auto* config = App::ExistingUIConfig();
    auto* canvas = config ? config->CombatCanvas() : nullptr;
    return canvas ? canvas->gameObject() : nullptr;
}

}  // namespace game
