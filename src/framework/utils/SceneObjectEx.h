#pragma once
#include "platform/scene/SceneObject.h"

namespace game {

// Helpers on scene objects and their subtrees.
class SceneObjectEx {
public:
    template <typename T>
    static T* GetOrAddComponent(platform::SceneObject* object) {
        return object->GetOrAddComponent<T>();
    }

    // Destroys every child at once, last child first.
    static void RemoveAllChildrenImmediate(platform::SceneObject* object);

    // Seconds until the object's particle effects have run out (see EmitterEx::GetDuration):
    // its own effect's, or with children the longest over the subtree; -1 without any effect.
    static float GetParticleDuration(platform::SceneObject* object, bool includeChildren = true,
                                     bool includeInactive = false, bool allowLoop = false);

    // Sets the render layer of the object and its whole subtree, depth first.
    static void SetLayerRecursively(platform::SceneObject* object, int layer);
    // Local position zero, rotation identity and scale one on the object and its subtree.
    static void ResetPlacementRecursively(platform::SceneObject* object);
};

}  // namespace game
