#include "framework/binding/UITag.h"

#include <nlohmann/json.hpp>

#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = platform::ComponentRegistry::Register<UITag>("UITag");
}

void UITag::Configure(const nlohmann::json& settings) {
    uiType = static_cast<UIType>(settings.value("uiType", static_cast<int>(uiType)));
    module = settings.value("module", module);
    isHotfix = settings.value("isHotfix", isHotfix);
    isCacheUI = settings.value("isCacheUI", isCacheUI);
    isBindValue = settings.value("isBindValue", isBindValue);
    bindValueName = settings.value("bindValueName", bindValueName);
    isList = settings.value("isList", isList);
}

}  // namespace game
