/*
 * Shows and hides scene objects through their active flag or, for UI already active, by changing
 * only how it is drawn. Both UI variants treat an inactive object alike: the flag alone is set and
 * the drawing state stays as it was.
 */
#include "framework/utils/ActiveUtils.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace game {

using platform::SceneObject;

int ActiveUtils::UILayer() {
    // Looked up on the first call and kept for the rest of the run.
    static const int layer = platform::Layers::NameToLayer("UI");
    return layer;
}

int ActiveUtils::HiddenLayer() {
    static const int layer = platform::Layers::NameToLayer("Hidden");
    return layer;
}

void ActiveUtils::SetActive(SceneObject* object, bool value) {
    if (object && !object->IsDestroyed() && object->ActiveSelf() != value) object->SetActive(value);
}

void ActiveUtils::SetActive(const platform::Weak<SceneObject>& object, bool value) {
    SetActive(object.Get(), value);
}

void ActiveUtils::SetUIActiveFast(SceneObject* object, bool value) {
    if (!object) return;
    if (!object->ActiveSelf()) {
        object->SetActive(value);
        return;
    }
    // Only the object itself is tested: a canvas further down does not count, and the subtree's
    // renderers are culled instead.
    if (object->GetComponent<platform::Canvas>()) {
        for (auto* canvas : object->GetComponentsInChildren<platform::Canvas>())
            canvas->gameObject()->SetLayer(value ? UILayer() : HiddenLayer());
        return;
    }
    for (auto* renderer : object->GetComponentsInChildren<platform::CanvasRenderer>())
        renderer->cull = !value;
    for (auto* graphic : object->GetComponentsInChildren<platform::Graphic>())
        if (graphic->IsActiveAndEnabled()) graphic->SetMaterialDirty();
}

void ActiveUtils::SetUIActiveSlow(SceneObject* object, bool value) {
    if (!object) return;
    if (!object->ActiveSelf()) {
        object->SetActive(value);
        return;
    }
    // The group stays on the object, so later calls reuse it.
    auto* group = object->GetOrAddComponent<platform::CanvasGroup>();
    group->alpha = value ? 1.0f : 0.0f;
    group->blocksRaycasts = value;
}

}  // namespace game
