#pragma once
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

// A rectangle in parent space, from the parent rectangle's lower-left corner.
struct UiRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    float Width() const { return xMax - xMin; }
    float Height() const { return yMax - yMin; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// The rectangle of a UI element: anchors (fractions of the parent rectangle), pivot, and the
// anchored position and size delta that place it against the anchors. The offsets are the
// corners' distances from their anchors, derived from (and writable through) those fields.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);  // moves the lower-left corner, the other stays
    void SetOffsetMax(Vector2 value);  // moves the upper-right corner, the other stays

    // The rectangle in the parent's rectangle (a root rectangle is its size delta at the origin).
    UiRect Rect() const;

    // Settings: "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta" as [x, y].
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace platform
