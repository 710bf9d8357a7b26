#include "shell/progression/HallPort.h"

#include "framework/core/Port.h"
#include "progression/stage/StageController.h"
#include "shell/home/MainController.h"
#include "shell/ports/IAppServices.h"

namespace game {

void HallPort::SwipeScreen(int screenIndex, bool snapping) {
    Port<IAppServices>::Get().RootInjector()->GetInstance<MainController>()->SwipeScreen(screenIndex, snapping);
}

void HallPort::ShowStageUI(int tab) {
    if (auto stages = Port<IAppServices>::Get().RootInjector()->GetInstance<StageController>()) stages->ShowStageUI(tab);
}

}  // namespace game
