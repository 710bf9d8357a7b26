/*
 * Hands the shell the application's existing UI configuration, which may be null.
 */
#include "app/AppServices.h"

#include "app/App.h"

namespace game {

UIConfig* AppServices::GetUIConfig() { return App::ExistingUIConfig(); }

}  // namespace game
