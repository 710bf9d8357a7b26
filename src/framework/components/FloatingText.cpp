/*
 * Create builds a label object with its rectangle and text under a shared canvas, and Update then
 * moves it each frame. The position goes from the target's collider top in the world, through the
 * camera, to screen pixels plus the offset. Target, camera and text are held weakly, so the label
 * stays where it is once its target or camera is gone.
 */
#include "framework/components/FloatingText.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/input/Collider.h"
#include "platform/input/Collider2D.h"
#include "platform/input/WorldTransform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Canvas.h"

namespace game {

using platform::SceneObject;
using platform::Vector3;

namespace {
PLATFORM_COMPONENT_KIND(FloatingText, "FloatingText");

const std::string CanvasName = "FloatingText";

Vector3 TopCentre(const platform::Bounds& bounds) {
    // Extents are half the size, so a box centred at y = 1 with a vertical extent of 0.5 has its
    // top at y = 1.5.
    return {bounds.center.x, bounds.center.y + bounds.extents().y, bounds.center.z};
}

template <typename C>
std::optional<Vector3> ColliderTop(const SceneObject& target) {
    if (auto* collider = target.GetComponent<C>()) return TopCentre(collider->bounds());
    return std::nullopt;
}

SceneObject* OverlayCanvas() {
    // Looked up by name on every call, so all labels share one canvas and a new one is made if the
    // old one is gone.
    if (SceneObject* existing = SceneObject::FindByName(CanvasName)) return existing;
    SceneObject* canvas = SceneObject::Create(CanvasName);
    canvas->AddComponent<platform::Canvas>();
    return canvas;
}
}  // namespace

FloatingText* FloatingText::Create() {
    SceneObject* label = SceneObject::Create("Text", OverlayCanvas());
    label->localPosition = {0, 0, 0};
    label->AddComponent<platform::RectTransform>()->sizeDelta = {160, 50};
    label->AddComponent<platform::Text>()->fontSize = 30;
    // Added last, because Awake looks up the text and the rectangle on this same object.
    return label->AddComponent<FloatingText>();
}

void FloatingText::Awake() {
    _text = platform::Weak<platform::Text>(gameObject()->GetComponent<platform::Text>());
    _rect = platform::Weak<platform::RectTransform>(gameObject()->GetComponent<platform::RectTransform>());
}

const std::string& FloatingText::TextValue() const {
    // The function returns a reference, so the empty result needs storage that outlives the call.
    static const std::string none;
    return _text ? _text->text : none;
}

void FloatingText::SetTextValue(const std::string& value) {
    if (_text) _text->text = value;
}

Vector3 FloatingText::CaculatePosition() const {
    if (!Target()) return {};
    const SceneObject& target = *Target();
    const bool flat = _modelType == ObjectType::Type2D;
    if (auto top = flat ? ColliderTop<platform::Collider2D>(target) : ColliderTop<platform::Collider>(target))
        return *top;
    GAME_LOG(target.Name() + (flat ? " has no 2D collider" : " has no collider"));
    return target.Position();
}

void FloatingText::Update() {
    if (!Target() || !Camera()) return;
    const Vector3 screen = Camera()->WorldToScreenPoint(CaculatePosition());
    // The offset is added after projection, so its size on screen does not depend on distance:
    // with the default (0, 30), a point at (400, 300) puts the label at (400, 330).
    platform::WorldTransform::SetPosition(*gameObject(), {screen.x + _offsetPos.x, screen.y + _offsetPos.y, 0});
}

}  // namespace game
