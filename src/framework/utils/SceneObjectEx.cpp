#include "framework/utils/SceneObjectEx.h"

#include <algorithm>

#include "framework/utils/EmitterEx.h"
#include "platform/ui/ParticleSystem.h"

namespace game {

using platform::ParticleSystem;
using platform::SceneObject;

void SceneObjectEx::RemoveAllChildrenImmediate(SceneObject* object) {
    while (object->ChildCount() > 0) SceneObject::DestroyImmediate(object->Child(object->ChildCount() - 1));
}

namespace {
// The longest duration of the particle systems on the object and in its subtree (inactive subtrees
// only when asked), or -1, read where they stand: reading changes nothing, so nothing is gathered.
float LongestDuration(const SceneObject& object, bool includeInactive, bool allowLoop) {
    float longest = -1;
    if (!includeInactive && !object.ActiveSelf()) return longest;
    for (const auto& component : object.Components())
        if (auto* particle = dynamic_cast<const ParticleSystem*>(component.get()); particle && !particle->IsDestroyed())
            longest = std::max(longest, EmitterEx::GetDuration(*particle, allowLoop));
    for (const auto& child : object.Children())
        longest = std::max(longest, LongestDuration(*child, includeInactive, allowLoop));
    return longest;
}
}  // namespace

float SceneObjectEx::GetParticleDuration(SceneObject* object, bool includeChildren, bool includeInactive,
                                         bool allowLoop) {
    if (!includeChildren) {
        const ParticleSystem* own = object->GetComponent<ParticleSystem>();
        return own ? EmitterEx::GetDuration(*own, allowLoop) : -1;
    }
    return LongestDuration(*object, includeInactive, allowLoop);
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
