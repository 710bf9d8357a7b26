#pragma once
#include <vector>

namespace platform {

class Component;

// Every layout group and content size fitter in existence, so that the frame's layout pass finds
// the enabled ones on active objects without walking the whole scene for them.
class LayoutControllers {
public:
    enum class Kind { Group, Fitter };

    // Called by each controller as it is made and as it goes.
    static void Add(Component& controller, Kind kind);
    static void Remove(Component& controller);

    // The enabled, not destroyed controllers on objects whose chain to a scene root is active, in
    // the order walking the scene would list them: root by root, the groups in tree order
    // (components in their order on an object), then that root's fitters the same way.
    static std::vector<Component*> InSceneOrder();
};

}  // namespace platform
