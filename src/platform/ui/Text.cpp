/*
 * Loads a text's settings over its present ones. The base class reads its own first, then each
 * field here is read with its current value as the fallback, so Configure can build on values set
 * earlier.
 */
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonInput.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(Text, "Text");
}  // namespace

void Text::Configure(const nlohmann::json& settings) {
    Graphic::Configure(settings);
    text = settings.value("text", text);
    fontSize = JsonInput::Integer(settings, "fontSize", fontSize);
    resizeTextForBestFit = settings.value("resizeTextForBestFit", resizeTextForBestFit);
    resizeTextMinSize = JsonInput::Integer(settings, "resizeTextMinSize", resizeTextMinSize);
    resizeTextMaxSize = JsonInput::Integer(settings, "resizeTextMaxSize", resizeTextMaxSize);
}

}  // namespace platform
