#pragma once
#include <memory>

#include "framework/core/Injector.h"
#include "framework/core/Port.h"
#include "platform/core/Log.h"

namespace game {

// A controller of the application's root injector for the battle screens; nullptr (logged) when
// the injector cannot give one, such as a controller that no one has bound yet.
template <typename T>
std::shared_ptr<T> Injected() {
    Injector* injector = Port<Injector>::Installed();
    if (!injector) return nullptr;
    try {
        return injector->GetInstance<T>();
    } catch (const InjectorException& e) {
        GAME_LOG_ERROR(e.what());
        return nullptr;
    }
}

}  // namespace game
