#pragma once
#include "platform/ui/PointerEventData.h"

namespace platform {

class SceneObject;

// Delivers pointer events, as the input of the UI would, to the pointer handlers of one object.
class PointerEvents {
public:
    // Every active and enabled component of `target` that handles events of the type receives the
    // event, in component order. An inactive or missing object receives nothing.
    static void Send(SceneObject* target, EventTriggerType type, const PointerEventData& data = {});
    static void Click(SceneObject* target) { Send(target, EventTriggerType::PointerClick); }

    // The first object from `object` up through its parents with a handler of the type, or none.
    static SceneObject* HandlerOf(SceneObject* object, EventTriggerType type);
    // Sends the event to that object; returns it.
    static SceneObject* SendUp(SceneObject* object, EventTriggerType type, const PointerEventData& data);
};

}  // namespace platform
