/*
 * Turns progression's navigation requests into calls on controllers looked up in the injector at
 * each call, so the port keeps no controller of its own.
 */
#include "shell/progression/HallPort.h"

#include "framework/core/Port.h"
#include "progression/stage/StageController.h"
#include "shell/home/MainController.h"
#include "framework/core/Injector.h"

namespace game {

void HallPort::SwipeScreen(int screenIndex, bool snapping) {
    Port<Injector>::Get().GetInstance<MainController>()->SwipeScreen(screenIndex, snapping);
}

void HallPort::ShowStageUI(int tab) {
    // Does nothing when the injector yields no stage controller.
    if (auto stages = Port<Injector>::Get().GetInstance<StageController>()) stages->ShowStageUI(tab);
}

}  // namespace game
