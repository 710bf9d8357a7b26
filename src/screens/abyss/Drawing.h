#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace game::abyssui {

// The object of an element, or none for an element the template lacks.
inline platform::SceneObject* ObjectOf(const platform::Component* component) {
    return component ? component->gameObject() : nullptr;
}

inline void Write(platform::Text* label, const std::string& value) {
    if (label) label->text = value;
}

// A cell template's resource path without its extension, as the binding catalog names it.
inline std::string TemplateKey(std::string path) { return path.substr(0, path.rfind('.')); }

}  // namespace game::abyssui
