/*
 * Measures what UI elements need and lays out subtrees from those measures. LayoutSizes takes a
 * value set on an enabled LayoutElement first and falls back to measured content or zero.
 * ContentSizeFitter writes the results into its own rectangle's sizeDelta, which
 * ForceRebuildLayoutImmediate does for a whole tree in three ordered passes. MarkLayoutForRebuild
 * instead hands the rectangle to UiRebuildQueues. Axis 0 is the width and 1 the height throughout.
 */
#include "platform/ui/ContentSizeFitter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutAxis.h"
#include "platform/ui/LayoutControllers.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRebuildQueues.h"
#include "platform/ui/UiSettings.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(ContentSizeFitter, "ContentSizeFitter");

const LayoutElement* ElementOf(const RectTransform& rect) {
    const LayoutElement* element = rect.gameObject()->GetComponent<LayoutElement>();
    return element && element->enabled() ? element : nullptr;
}

// Returns -1 for a missing or disabled element. Callers treat any negative value as unset, so an
// explicit 0 is a real size and not a request for the fallback.
float ElementValue(const RectTransform& rect, float LayoutElement::*width, float LayoutElement::*height, int axis) {
    const LayoutElement* element = ElementOf(rect);
    return element ? element->*(axis == 0 ? width : height) : -1;
}

// The text's size: each line fontSize high, each character half a fontSize wide.
float TextSize(const Text& text, int axis) {
    // Counting starts at one line, so empty text is still one line high but has no width.
    // "ab\ncde" at size 20 has 2 lines and a widest line of 3, which gives 30 by 40.
    size_t lines = 1, widest = 0, current = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so an accented
    // letter stored in two bytes adds one character. The unsigned type keeps the mask test
    // independent of the platform's char sign.
    for (unsigned char c : text.text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if ((c & 0xC0) != 0x80) {
            widest = std::max(widest, ++current);
        }
    }
    const float size = static_cast<float>(text.fontSize);
    return axis == 0 ? static_cast<float>(widest) * size / 2 : static_cast<float>(lines) * size;
}

// Takes the largest need and not the sum, since group, image and text share the same rectangle. An
// object with none of them needs 0.
float ContentSize(const RectTransform& rect, int axis) {
    float size = 0;
    const SceneObject& object = *rect.gameObject();
    if (const LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->enabled())
        size = std::max(size, group->PreferredSize(axis));
    if (const Image* image = object.GetComponent<Image>(); image && image->sprite)
        size = std::max(size, Along(image->sprite->NativeSize(), axis));
    if (const Text* text = object.GetComponent<Text>()) size = std::max(size, TextSize(*text, axis));
    return size;
}

// Laying out sets sizes and places only, it never changes the tree: the child lists are walked in place.
template <typename T, typename Visit>
void EachInTree(SceneObject& root, bool postOrder, Visit visit) {
    // An inactive object cuts off its whole subtree, while a disabled component below only skips
    // its own visit and its children are still walked.
    if (!root.ActiveInHierarchy()) return;
    auto visitHere = [&] {
        if (T* c = root.GetComponent<T>(); c && c->enabled()) visit(*c);
    };
    if (!postOrder) visitHere();
    for (const auto& child : root.Children()) EachInTree<T>(*child, postOrder, visit);
    if (postOrder) visitHere();
}

}  // namespace

bool LayoutSizes::Ignored(const RectTransform& rect) {
    const LayoutElement* element = ElementOf(rect);
    return element && element->ignoreLayout;
}

float LayoutSizes::Preferred(const RectTransform& rect, int axis) {
    const float set = ElementValue(rect, &LayoutElement::preferredWidth, &LayoutElement::preferredHeight, axis);
    // A set preferred size is returned as it is, even below the minimum. Only measured content is
    // raised to the minimum: content of 30 with a minimum of 50 gives 50.
    return set >= 0 ? set : std::max(Min(rect, axis), ContentSize(rect, axis));
}

float LayoutSizes::Min(const RectTransform& rect, int axis) {
    const float set = ElementValue(rect, &LayoutElement::minWidth, &LayoutElement::minHeight, axis);
    return set >= 0 ? set : 0;
}

float LayoutSizes::Flexible(const RectTransform& rect, int axis) {
    const float set = ElementValue(rect, &LayoutElement::flexibleWidth, &LayoutElement::flexibleHeight, axis);
    return set >= 0 ? set : 0;
}

void ContentSizeFitter::SetLayout() {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
        // An unconstrained axis keeps the size it has, so a layout group or other code can own it.
        if (fit == FitMode::Unconstrained) continue;
        Along(rect->sizeDelta, axis) = fit == FitMode::MinSize ? LayoutSizes::Min(*rect, axis) : LayoutSizes::Preferred(*rect, axis);
    }
}

// Registration lasts from construction to destruction, whether or not the component is enabled. It
// is tied to this object's address, which is why copying is deleted.
ContentSizeFitter::ContentSizeFitter() { LayoutControllers::Add(*this, LayoutControllers::Kind::Fitter); }

ContentSizeFitter::~ContentSizeFitter() { LayoutControllers::Remove(*this); }

// Marks the rectangle instead of calling SetLayout, which would size this fitter alone and leave
// the groups around it as they were.
void ContentSizeFitter::OnEnable() {
    if (auto* rect = gameObject()->GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::Configure(const nlohmann::json& settings) {
    horizontalFit = UiSettings::ReadChoice(settings, "horizontalFit", horizontalFit, {"Unconstrained", "MinSize", "PreferredSize"});
    verticalFit = UiSettings::ReadChoice(settings, "verticalFit", verticalFit, {"Unconstrained", "MinSize", "PreferredSize"});
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    SceneObject& top = *root.gameObject();
    // Children are fitted before their parents, so a parent's measure can build on sizes already
    // settled below it.
    EachInTree<ContentSizeFitter>(top, true, [](ContentSizeFitter& f) { f.SetLayout(); });
    // Parents run before children here, so a nested group starts from the rectangle its parent
    // group has given it.
    EachInTree<LayoutGroup>(top, false, [](LayoutGroup& g) { g.SetLayout(); });
    // Groups may have changed sizes since the first pass; running the fitters last gives them the
    // final word on the axes they constrain.
    EachInTree<ContentSizeFitter>(top, true, [](ContentSizeFitter& f) { f.SetLayout(); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) { UiRebuildQueues::MarkLayout(rect); }

}  // namespace platform
