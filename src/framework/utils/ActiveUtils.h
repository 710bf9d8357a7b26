#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace game {

// Showing and hiding scene objects.
class ActiveUtils {
public:
    // Sets the object's own active flag when it exists and the flag differs; else nothing.
    static void SetActive(platform::SceneObject* object, bool value);
    static void SetActive(const platform::Weak<platform::SceneObject>& object, bool value);

    // Shows or hides UI without deactivating it: an inactive object just takes `value` as its
    // flag; otherwise canvases move to the "UI" or "Hidden" layer, or, without a canvas, the
    // element renderers are culled and their graphics marked for rebuild.
    static void SetUIActiveFast(platform::SceneObject* object, bool value);
    // The same through a canvas group: alpha 1 or 0 and pointer blocking on or off.
    static void SetUIActiveSlow(platform::SceneObject* object, bool value);

    static int UILayer();
    static int HiddenLayer();
};

}  // namespace game
