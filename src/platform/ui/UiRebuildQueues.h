#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class RectTransform;

// The UI's two rebuild queues: elements whose layout and graphics wait to be rebuilt. An element is
// queued once until the queues are worked off, once a frame after the frame systems (and at once
// by LayoutRebuilder::ForceRebuildLayoutImmediate for a layout). Working off a layout entry lays
// out the subtree of its outermost layout root.
class UiRebuildQueues {
public:
    static void MarkLayout(Component& element);
    static void MarkGraphic(Component& element);
    static const std::vector<Weak<Component>>& LayoutQueue();
    static const std::vector<Weak<Component>>& GraphicQueue();
    static void WorkOff();
};

}  // namespace platform
