#include "app/AppServices.h"

#include "app/App.h"

namespace game {

std::shared_ptr<Injector> AppServices::RootInjector() { return App::Injector; }

UIConfig* AppServices::GetUIConfig() { return App::UIConfig.Get(); }

}  // namespace game
