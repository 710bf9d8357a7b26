#pragma once
#include "platform/scene/SceneObject.h"

namespace game {

// The first component of kind T on an active object of the scene, or none.
template <typename T>
T* FindInScene() {
    for (auto* root : platform::SceneObject::Roots())
        if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
}

}  // namespace game
