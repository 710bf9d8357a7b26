#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace game {

// Shows or hides the object of a bound element; a missing element is left alone.
inline void SetShown(const platform::Component* element, bool shown) {
    if (element) element->gameObject()->SetActive(shown);
}

}  // namespace game
