#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Graphic;
class SceneObject;

// One drawn UI element as the player would see it.
struct ScreenElement {
    std::string path;  // the object's names from its root, "/"-separated
    std::string kind;  // the control on the object (Button, Toggle, Slider, ...) or its graphic (Image, Text)
    UiRect rect;       // screen pixels, cut to the masks above it
    std::string text;  // a text element's string
    std::string sprite;
    Color color;        // with the alpha of the canvas groups above multiplied in
    bool interactable;  // a control that can be used now
    bool raycastTarget; // the element can be hit by a tap (target on, no canvas group blocking)
    bool floating = false;  // a floating text over the scene (Text::floating), not part of a screen
    // The element's object, for a reader that asks it more at once (it is not kept past the frame).
    const SceneObject* object = nullptr;
};

// The screen as a list: walks the active canvases and gives, in draw order (the last one on top),
// every visible element: a drawn graphic with some part inside its masks (a mask whose graphic is
// hidden hides its own image) that either shows (alpha above 0) or catches taps.
class ScreenSnapshot {
public:
    static std::vector<ScreenElement> Take();
    // Only the elements of the graphics `wanted` picks, as Take lists them: a reader of a few
    // elements spares the work for the rest (an element's place depends only on the objects above it).
    static std::vector<ScreenElement> Take(const std::function<bool(const Graphic&)>& wanted);
    static std::string PathOf(const SceneObject& object);
    // The elements whose path ends with `suffix`.
    static std::vector<ScreenElement> Find(const std::vector<ScreenElement>& screen, const std::string& suffix);
};

}  // namespace platform
