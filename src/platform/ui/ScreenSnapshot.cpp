#include "platform/ui/ScreenSnapshot.h"

#include <algorithm>
#include <cxxabi.h>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unordered_map>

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
// The plain class name of a component ("Button"), demangled once per class.
const std::string& KindOf(const Component& component) {
    thread_local std::unordered_map<const std::type_info*, std::string> kinds;
    const std::type_info& type = typeid(component);
    auto found = kinds.find(&type);
    if (found != kinds.end()) return found->second;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return kinds.emplace(&type, PlainTypeName(status == 0 && name ? name.get() : type.name())).first->second;
}

bool HiddenMaskGraphic(const SceneObject& object) {
    const Mask* mask = object.GetComponent<Mask>();
    return mask && mask->enabled() && !mask->showMaskGraphic;
}

// Where the objects of one snapshot lie, worked out once per object from its parent's entry, so
// that no element walks up the tree again for its rectangle, its masks, its alpha and its path.
class Placements {
public:
    struct Entry {
        const RectTransform* rect = nullptr;
        UiRect canvasRect;                // when the object has a rectangle
        const Canvas* root = nullptr;     // the outermost enabled canvas on or above the object
        std::optional<UiRect> childClip;  // the masks on and above the object, cut together
        float alpha = 1;                  // of the canvas groups on and above the object
        std::string path;
    };

    const Entry& Of(const SceneObject& object) {
        if (auto found = entries_.find(&object); found != entries_.end()) return found->second;
        const Entry* above = object.Parent() ? &Of(*object.Parent()) : nullptr;
        Entry entry;
        entry.rect = object.GetComponent<RectTransform>();
        if (entry.rect)
            entry.canvasRect = UiRaycast::CanvasRectWithin(*entry.rect, above && above->rect ? &above->canvasRect : nullptr);
        entry.root = above && above->root ? above->root : Canvas::EnabledOn(&object);
        if (above) {
            entry.path.reserve(above->path.size() + 1 + object.Name().size());
            entry.path.append(above->path).append(1, '/');
        }
        entry.path.append(object.Name());
        if (above) entry.childClip = above->childClip;
        // Objects without a group of their own take the alpha of the nearest one above.
        const CanvasGroup* group = object.GetComponent<CanvasGroup>();
        entry.alpha = group && group->enabled() ? CanvasGroup::AlphaOf(&object) : above ? above->alpha : 1;
        const Mask* mask = object.GetComponent<Mask>();
        if (mask && mask->enabled() && entry.rect) entry.childClip = Cut(entry.childClip, ScreenRect(entry));
        return entries_.emplace(&object, std::move(entry)).first->second;
    }

    static UiRect ScreenRect(const Entry& entry) { return UiRaycast::ScreenRect(entry.canvasRect, entry.root); }

    // The element's screen rectangle cut to every mask above it; none when nothing of it is left.
    std::optional<UiRect> Visible(const SceneObject& object) {
        const UiRect r = ScreenRect(Of(object));
        const Entry* above = object.Parent() ? &Of(*object.Parent()) : nullptr;
        if (!above || !above->childClip) return r;
        const UiRect cut = *Cut(r, *above->childClip);
        if (cut.xMin > cut.xMax || cut.yMin > cut.yMax) return std::nullopt;
        return cut;
    }

private:
    static std::optional<UiRect> Cut(const std::optional<UiRect>& r, const UiRect& m) {
        if (!r) return m;
        return UiRect{std::max(r->xMin, m.xMin), std::max(r->yMin, m.yMin), std::min(r->xMax, m.xMax),
                      std::min(r->yMax, m.yMax)};
    }

    std::unordered_map<const SceneObject*, Entry> entries_;
};
}  // namespace

std::string ScreenSnapshot::PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

std::vector<ScreenElement> ScreenSnapshot::Take() { return Take({}); }

std::vector<ScreenElement> ScreenSnapshot::Take(const std::function<bool(const Graphic&)>& wanted) {
    std::vector<ScreenElement> screen;
    Placements placements;
    for (Graphic* graphic : UiRaycast::DrawOrder()) {
        if (wanted && !wanted(*graphic)) continue;
        const SceneObject& object = *graphic->gameObject();
        if (!placements.Of(object).rect || HiddenMaskGraphic(object)) continue;
        const auto visible = placements.Visible(object);
        Color color = graphic->color;
        color.a *= placements.Of(object).alpha;
        const bool raycast = UiRaycast::IsRaycastable(*graphic);
        if (!visible || (color.a <= 0 && !raycast)) continue;
        const Selectable* control = object.GetComponent<Selectable>();
        const auto* text = graphic->As<Text>();
        const auto* image = graphic->As<Image>();
        screen.push_back({placements.Of(object).path,
                          KindOf(control ? static_cast<const Component&>(*control) : *graphic), *visible,
                          text ? text->text : std::string(), image && image->sprite ? image->sprite->name : std::string(),
                          color, control && control->IsInteractable(), raycast, text && text->floating, &object});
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
