#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/Color.h"

namespace platform {

class RectTransform;

// Base of the drawn UI elements (images, texts): colour, whether pointer ray casts can hit it,
// and a material that can be marked for rebuild (counted, since nothing is drawn here).
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    // Queues the graphic for a rebuild (counted, since nothing is drawn here).
    void SetMaterialDirty();
    void SetVerticesDirty();
    void SetAllDirty() { SetMaterialDirty(); }
    int MaterialRebuilds() const { return materialRebuilds_; }

    // The element's rectangle, added when the object has none yet.
    RectTransform& rectTransform();

    // Settings: "color" as [r, g, b] or [r, g, b, a], "raycastTarget".
    void Configure(const nlohmann::json& settings) override;

private:
    int materialRebuilds_ = 0;
};

}  // namespace platform
