#pragma once
#include <functional>

#include "platform/core/Vector.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventTrigger.h"

namespace game {

// Relays the pointer events of its object to plain callbacks (an empty one is skipped) instead of
// the trigger's configured entries.
class PointerEventListener : public platform::EventTrigger {
public:
    using VoidDelegate = std::function<void()>;
    using EventDelegate = std::function<void(const platform::PointerEventData&)>;
    using BoolDelegate = std::function<void(bool)>;
    using FloatDelegate = std::function<void(float)>;
    using VectorDelegate = std::function<void(platform::Vector2)>;
    using ObjectDelegate = std::function<void(platform::SceneObject*)>;
    using KeyCodeDelegate = std::function<void(platform::KeyCode)>;

    VoidDelegate onClick;
    EventDelegate onEventClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    // The object's listener, added when it has none.
    static PointerEventListener* Add(platform::SceneObject* object);

    // The events it relays; drags are left to the object's drag handler.
    bool Handles(platform::EventTriggerType type) const override {
        return type <= platform::EventTriggerType::UpdateSelected;
    }
    void OnPointerEvent(platform::EventTriggerType type, const platform::PointerEventData& data) override;
};

}  // namespace game
