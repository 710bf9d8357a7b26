/*
 * Awake stores the addresses of the toolkit's two rebuild queues, and each Update walks both,
 * logging one line per element that still exists. The line has the element's hierarchy path and,
 * when its object carries a graphic under a canvas, that canvas's name. The queues are only read,
 * so an element still queued on the next frame is logged again.
 */
#include "framework/components/FindWhoRebuildUI.h"

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRebuildQueues.h"

namespace game {

using platform::SceneObject;

namespace {
PLATFORM_COMPONENT_KIND(FindWhoRebuildUI, "FindWhoRebuildUI");

// The canvas that draws a graphic: the nearest one on its object or above.
const SceneObject* CanvasOf(const platform::Graphic& graphic) {
    for (const SceneObject* o = graphic.gameObject(); o; o = o->Parent())
        if (o->GetComponent<platform::Canvas>()) return o;
    return nullptr;
}
}  // namespace

std::string FindWhoRebuildUI::getHierarchy(const SceneObject* node) {
    std::string path;
    // Climbs to the root and puts each name in front: "/Label", then "/Panel/Label", then
    // "/Root/Panel/Label". A null node gives an empty string.
    for (const SceneObject* o = node; o; o = o->Parent()) path = "/" + o->Name() + path;
    return path;
}

void FindWhoRebuildUI::Report(const std::vector<platform::Weak<platform::Component>>* queue) {
    if (!queue) return;
    // Loops over a copy, so a change to the live queue during the loop cannot invalidate it.
    for (const auto& entry : std::vector(*queue)) {
        const platform::Component* element = entry.Get();
        if (!element) continue;
        const SceneObject* object = element->gameObject();
        const auto* graphic = object->GetComponent<platform::Graphic>();
        const SceneObject* canvas = graphic ? CanvasOf(*graphic) : nullptr;
        if (canvas)
            GAME_LOG(getHierarchy(object) + "引起" + canvas->Name() + "网格重建");
        else
            GAME_LOG(getHierarchy(object) + "引起网格重建");
    }
}

void FindWhoRebuildUI::Awake() {
    m_LayoutRebuildQueue = &platform::UiRebuildQueues::LayoutQueue();
    m_GraphicRebuildQueue = &platform::UiRebuildQueues::GraphicQueue();
}

void FindWhoRebuildUI::Update() {
    Report(m_LayoutRebuildQueue);
    Report(m_GraphicRebuildQueue);
}

}  // namespace game
