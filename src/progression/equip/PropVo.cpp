#include "progression/equip/PropVo.h"

#include "config/ConfigManager.h"

namespace game {

bool IsKnownPlace(Original place) { return place >= Original::None && place <= Original::Forge; }

std::string PropVo::RestoreProblem() const {
    if (!ConfigManager::Instance().tables->TbProp().GetOrDefault(id)) return "no prop row " + std::to_string(id);
    if (!IsKnownPlace(original)) return "no item place " + std::to_string(ToInt(original));
    return "";
}

void to_json(nlohmann::json& json, const PropVo& stack) {
    json = {{"id", stack.id}, {"order", stack.order}, {"count", stack.count}, {"original", ToInt(stack.original)}};
}

void from_json(const nlohmann::json& json, PropVo& stack) {
    stack.storedRecord = json;
    stack.id = json.value("id", 0);
    stack.order = json.value("order", 0);
    stack.count = json.value("count", 0);
    stack.original = static_cast<Original>(json.value("original", 0));
}

}  // namespace game
