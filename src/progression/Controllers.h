#pragma once
#include <memory>

#include "framework/core/Injector.h"
#include "framework/core/Port.h"

namespace game {

// A controller of the run, made once by the root injector (Port<Injector>, connected by the app).
template <typename T>
std::shared_ptr<T> GetController() {
    return Port<Injector>::Get().GetInstance<T>();
}

}  // namespace game
