/*
 * Marks graphics for rebuild when their look changes and reads the settings that drawn elements
 * share.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRebuildQueues.h"
#include "platform/ui/UiSettings.h"

namespace platform {

void Graphic::SetMaterialDirty() {
    // Vertex changes queue the graphic too, but leave this count alone.
    ++materialRebuilds_;
    UiRebuildQueues::MarkGraphic(*this);
}

void Graphic::SetVerticesDirty() { UiRebuildQueues::MarkGraphic(*this); }

RectTransform& Graphic::rectTransform() {
    return *gameObject()->GetOrAddComponent<RectTransform>();
}

void Graphic::Configure(const nlohmann::json& settings) {
    // The current value is the fallback, so a missing key changes nothing.
    color = UiSettings::ReadColor(settings, "color", color);
    raycastTarget = settings.value("raycastTarget", raycastTarget);
}

}  // namespace platform
