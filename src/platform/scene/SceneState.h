#pragma once
#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace platform::detail {

// What the scene tree, the main loop and the scene loader share.
struct SceneState {
    std::vector<std::shared_ptr<SceneObject>> roots;
    std::vector<std::weak_ptr<Component>> components;  // every live component, in creation order
    std::vector<std::weak_ptr<SceneObject>> pendingObjectDestroys;
    std::vector<std::weak_ptr<Component>> pendingComponentDestroys;
    int nextInstanceId = 1;
};

SceneState& Scene();
void ApplyPendingDestroys();
void DestroyComponentNow(Component& component);

}  // namespace platform::detail
