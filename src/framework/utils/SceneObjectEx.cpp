/*
 * Works on subtrees of the scene: clearing children, timing particle effects, and setting layer or
 * placement from a parent down to its descendants. The object passed in is used without a null
 * check.
 */
#include "framework/utils/SceneObjectEx.h"

#include <algorithm>

#include "framework/utils/EmitterEx.h"
#include "platform/ui/ParticleSystem.h"

namespace game {

using platform::ParticleSystem;
using platform::SceneObject;

// The loop ends only because DestroyImmediate takes the child off the list before it returns.
void SceneObjectEx::RemoveAllChildrenImmediate(SceneObject* object) {
    while (object->ChildCount() > 0) SceneObject::DestroyImmediate(object->Child(object->ChildCount() - 1));
}

float SceneObjectEx::GetParticleDuration(SceneObject* object, bool includeChildren, bool includeInactive,
                                         bool allowLoop) {
    if (!includeChildren) {
        const ParticleSystem* own = object->GetComponent<ParticleSystem>();
        return own ? EmitterEx::GetDuration(*own, allowLoop) : -1;
    }
    // Effects that report -1 never raise the maximum: with `allowLoop` off, a loop beside a
    // 3-second effect gives 3, while loops alone give -1.
    float longest = -1;
    object->Walk(includeInactive, [&longest, allowLoop](const SceneObject& each) {
        for (const auto& component : each.Components())
            if (auto* particle = dynamic_cast<const ParticleSystem*>(component.get()); particle && !particle->IsDestroyed())
                longest = std::max(longest, EmitterEx::GetDuration(*particle, allowLoop));
    });
    return longest;
}

void SceneObjectEx::SetLayerRecursively(SceneObject* object, int layer) {
    object->SetLayer(layer);
    for (auto& child : object->Children()) SetLayerRecursively(child.get(), layer);
}

void SceneObjectEx::ResetPlacementRecursively(SceneObject* object) {
    object->localPosition = {};
    object->localEulerAngles = {};
    object->localScale = {1, 1, 1};
    for (auto& child : object->Children()) ResetPlacementRecursively(child.get());
}

}  // namespace game
