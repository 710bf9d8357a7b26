#include "platform/ui/ScreenSnapshot.h"

#include <algorithm>
#include <cxxabi.h>
#include <memory>
#include <optional>
#include <typeinfo>

#include "platform/core/TypeName.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"

namespace platform {
namespace {
std::string KindOf(const Component& component) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status),
                                                std::free);
    return PlainTypeName(status == 0 && name ? name.get() : typeid(component).name());
}

const Selectable* ControlOf(const SceneObject& object) { return object.GetComponent<Selectable>(); }

// The element's rectangle cut to every mask above it; none when nothing of it is left.
std::optional<UiRect> Visible(const RectTransform& rect) {
    UiRect r = UiRaycast::ScreenRect(rect);
    for (const SceneObject* o = rect.gameObject()->Parent(); o; o = o->Parent()) {
        const Mask* mask = o->GetComponent<Mask>();
        const RectTransform* bounds = o->GetComponent<RectTransform>();
        if (!mask || !mask->enabled() || !bounds) continue;
        const UiRect m = UiRaycast::ScreenRect(*bounds);
        r = {std::max(r.xMin, m.xMin), std::max(r.yMin, m.yMin), std::min(r.xMax, m.xMax), std::min(r.yMax, m.yMax)};
        if (r.xMin > r.xMax || r.yMin > r.yMax) return std::nullopt;
    }
    return r;
}

bool HiddenMaskGraphic(const SceneObject& object) {
    const Mask* mask = object.GetComponent<Mask>();
    return mask && mask->enabled() && !mask->showMaskGraphic;
}
}  // namespace

std::string ScreenSnapshot::PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

std::vector<ScreenElement> ScreenSnapshot::Take() {
    std::vector<ScreenElement> screen;
    for (Graphic* graphic : UiRaycast::DrawOrder()) {
        const SceneObject& object = *graphic->gameObject();
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (!rect || HiddenMaskGraphic(object)) continue;
        const auto visible = Visible(*rect);
        Color color = graphic->color;
        color.a *= CanvasGroup::AlphaOf(&object);
        const bool raycast = UiRaycast::IsRaycastable(*graphic);
        if (!visible || (color.a <= 0 && !raycast)) continue;
        const Selectable* control = ControlOf(object);
        const auto* text = dynamic_cast<const Text*>(graphic);
        const auto* image = dynamic_cast<const Image*>(graphic);
        screen.push_back({PathOf(object), KindOf(control ? static_cast<const Component&>(*control) : *graphic),
                          *visible, text ? text->text : std::string(),
                          image && image->sprite ? image->sprite->name : std::string(), color,
                          control && control->IsInteractable(), raycast});
    }
    return screen;
}

std::vector<ScreenElement> ScreenSnapshot::Find(const std::vector<ScreenElement>& screen, const std::string& suffix) {
    std::vector<ScreenElement> found;
    for (const ScreenElement& e : screen)
        if (e.path.size() >= suffix.size() && e.path.compare(e.path.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(e);
    return found;
}

}  // namespace platform
