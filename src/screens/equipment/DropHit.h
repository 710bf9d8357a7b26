#pragma once
#include "platform/scene/SceneObject.h"

namespace game {

class SlotCell;
class SwapableTag;

// What a dragged item copy is over: the top-most UI element under its pivot's screen point, and
// the item cell or drop cell on that element, if any. Grids that drag items (the equipment screen,
// the forge) share it.
struct DropHit {
    platform::SceneObject* object = nullptr;
    SlotCell* cell = nullptr;
    SwapableTag* tag = nullptr;

    static DropHit Under(const platform::SceneObject& dragCopy);
};

}  // namespace game
