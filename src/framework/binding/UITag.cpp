/*
 * Registers the tag as a component kind and loads its settings from JSON.
 */
#include "framework/binding/UITag.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonInput.h"
#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(UITag, "UITag");
}

void UITag::Configure(const nlohmann::json& settings) {
    // The bounds are the first and last enumerators, 0 and 18, so a kind added after
    // RichInputField needs the upper one moved.
    uiType = static_cast<UIType>(platform::JsonInput::Integer(settings, "uiType", static_cast<int>(uiType), 0,
                                                              static_cast<int>(UIType::RichInputField)));
    // An absent key keeps the member's present value; a value of an unconvertible type throws.
    module = settings.value("module", module);
    isHotfix = settings.value("isHotfix", isHotfix);
    isCacheUI = settings.value("isCacheUI", isCacheUI);
    isBindValue = settings.value("isBindValue", isBindValue);
    bindValueName = settings.value("bindValueName", bindValueName);
    isList = settings.value("isList", isList);
}

}  // namespace game
