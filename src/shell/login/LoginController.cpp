#include "shell/login/LoginController.h"

#include "shell/login/StoryUI.h"
#include "shell/ui/UIManager.h"

namespace game {

void LoginController::ShowStoryUI() { UIManager::Instance().Show<StoryUI>().Forget(); }

}  // namespace game
