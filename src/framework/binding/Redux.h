#pragma once
#include "framework/binding/ComponentAdaptorManager.h"

namespace game {

// The screen-side entry of the state-to-screen binding.
class Redux {
public:
    template <typename Refs>
    static void SetComponentValue(platform::SceneObject& root, const Refs& compsRef, BaseState& state) {
        ComponentAdaptorManager::Instance().SetComponentValue(root, compsRef, state);
    }
};

}  // namespace game
