/*
 * Reads a layout element's sizes and its ignore flag from settings.
 */
#include "platform/ui/LayoutElement.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
PLATFORM_COMPONENT_KIND(LayoutElement, "LayoutElement");
}  // namespace

void LayoutElement::Configure(const nlohmann::json& settings) {
    ignoreLayout = settings.value("ignoreLayout", ignoreLayout);
    // A size missing from the settings keeps its current value, so a partial configuration changes
    // just what it names, and a negative number makes a size unset again.
    minWidth = settings.value("minWidth", minWidth);
    minHeight = settings.value("minHeight", minHeight);
    preferredWidth = settings.value("preferredWidth", preferredWidth);
    preferredHeight = settings.value("preferredHeight", preferredHeight);
    flexibleWidth = settings.value("flexibleWidth", flexibleWidth);
    flexibleHeight = settings.value("flexibleHeight", flexibleHeight);
}

}  // namespace platform
