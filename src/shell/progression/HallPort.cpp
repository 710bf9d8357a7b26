#include "shell/progression/HallPort.h"

#include "framework/core/Port.h"
#include "shell/home/MainController.h"
#include "shell/ports/IAppServices.h"

namespace game {

void HallPort::SwipeScreen(int screenIndex, bool snapping) {
    Port<IAppServices>::Get().RootInjector()->GetInstance<MainController>()->SwipeScreen(screenIndex, snapping);
}

void HallPort::ShowStageUI(int) { SwipeScreen(2, false); }

}  // namespace game
