/*
 * Finds which canvas and which group settings apply to a UI object by climbing from it through its
 * parents on each call; no result is kept between calls. The canvas lookups test each object with
 * EnabledOn and differ in where the climb stops. The group lookups share EachGroup, which serves
 * both a product of alphas and flags that every group met must grant. The Configure methods pass
 * the current values as fallbacks, so absent settings leave them unchanged.
 */
#include "platform/ui/Canvas.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/core/JsonInput.h"
#include "platform/input/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiSettings.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(Canvas, "Canvas");
PLATFORM_COMPONENT_KIND(CanvasRenderer, "CanvasRenderer");
PLATFORM_COMPONENT_KIND(CanvasGroup, "CanvasGroup");

// Walks the enabled groups from `object` up, until one ignores its parents; `visit` returns false
// to stop early.
template <typename Visit>
bool EachGroup(const SceneObject* object, Visit visit) {
    for (; object; object = object->Parent()) {
        const CanvasGroup* group = object->GetComponent<CanvasGroup>();
        // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk
        // either.
        if (!group || !group->enabled()) continue;
        if (!visit(*group)) return false;
        // Tested after the visit, so a group that ignores its parents still counts itself.
        if (group->ignoreParentGroups) break;
    }
    return true;
}
}  // namespace

Canvas* Canvas::EnabledOn(const SceneObject* object) {
    Canvas* canvas = object->GetComponent<Canvas>();
    return canvas && canvas->enabled() ? canvas : nullptr;
}

Canvas* Canvas::Of(const SceneObject* object) {
    for (; object; object = object->Parent())
        if (Canvas* canvas = EnabledOn(object)) return canvas;
    return nullptr;
}

// Overwrites `root` on the way up, so the last enabled canvas met, the outermost, wins.
Canvas* Canvas::RootOf(const SceneObject* object) {
    Canvas* root = nullptr;
    for (; object; object = object->Parent())
        if (Canvas* canvas = EnabledOn(object)) root = canvas;
    return root;
}

Canvas* Canvas::SortingOf(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->Parent())
        if (Canvas* canvas = EnabledOn(o); canvas && canvas->overrideSorting) return canvas;
    // With no overriding canvas the root decides, although its own overrideSorting is false.
    return RootOf(object);
}

Camera* Canvas::EventCamera() const {
    return renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : worldCamera.Get();
}

void Canvas::Configure(const nlohmann::json& settings) {
    renderMode = UiSettings::ReadChoice(settings, "renderMode", renderMode,
                                        {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"});
    sortingOrder = JsonInput::Integer(settings, "sortingOrder", sortingOrder);
    overrideSorting = settings.value("overrideSorting", overrideSorting);
    planeDistance = settings.value("planeDistance", planeDistance);
}

void CanvasRenderer::Configure(const nlohmann::json& settings) {
    cull = settings.value("cull", cull);
}

float CanvasGroup::AlphaOf(const SceneObject* object) {
    float alpha = 1;
    // The comma expression yields true whatever the product is, so the walk never stops early; a
    // 0.5 group inside another 0.5 group gives 0.25.
    EachGroup(object, [&](const CanvasGroup& g) { return alpha *= g.alpha, true; });
    return alpha;
}

// True when no enabled group is met; the first one with blocksRaycasts off ends the walk with
// false.
bool CanvasGroup::RaycastsReach(const SceneObject* object) {
    return EachGroup(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

bool CanvasGroup::InteractionAllowed(const SceneObject* object) {
    return EachGroup(object, [](const CanvasGroup& g) { return g.interactable; });
}

void CanvasGroup::Configure(const nlohmann::json& settings) {
    alpha = settings.value("alpha", alpha);
    interactable = settings.value("interactable", interactable);
    blocksRaycasts = settings.value("blocksRaycasts", blocksRaycasts);
    ignoreParentGroups = settings.value("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace platform
