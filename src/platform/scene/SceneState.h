#pragma once
#include <memory>
#include <vector>

#include "platform/scene/ComponentList.h"
#include "platform/scene/SceneObject.h"

namespace platform::detail {

// What the scene tree, the main loop and the scene loader share.
struct SceneState {
    std::vector<std::shared_ptr<SceneObject>> roots;
    // Every live component; those yet to start; those with an Update; those with a LateUpdate.
    ComponentList components, starting, updating, lateUpdating;
    std::vector<std::weak_ptr<SceneObject>> pendingObjectDestroys;
    std::vector<std::weak_ptr<Component>> pendingComponentDestroys;
    int nextInstanceId = 1;
};

SceneState& Scene();
void ApplyPendingDestroys();
void DestroyComponentNow(Component& component);

}  // namespace platform::detail
