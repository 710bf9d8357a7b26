#pragma once
#include <optional>
#include <typeindex>

#include "framework/binding/BaseState.h"

namespace game {

// The state record a screen keeps, with the class of the screen's element-binding object.
class BaseProps : public BaseState {
public:
    BaseProps();
    std::optional<std::type_index> ComponentType;
};

}  // namespace game
