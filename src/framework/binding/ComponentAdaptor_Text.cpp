/*
 * Adds the text property; a value that is not a std::string throws std::bad_any_cast.
 */
#include "framework/binding/ComponentAdaptor_Text.h"

#include <string>

#include "platform/ui/Text.h"

namespace game {

void ComponentAdaptor_Text::Init() {
    ComponentAdaptor::Init();
    Set<platform::Text>("text", [](platform::Text& text, const std::any& value) {
        text.text = std::any_cast<std::string>(value);
    });
}

}  // namespace game
