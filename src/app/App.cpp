#include "app/App.h"

#include "framework/core/TimerManager.h"

namespace game {

void App::Update() { TimerManager::Instance().Update(); }

}  // namespace game
