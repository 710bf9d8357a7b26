#include "progression/equip/PropVo.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game {

Original OriginalFromJson(const nlohmann::json& value) {
    const int place = value.get<int>();
    if (place < ToInt(Original::None) || place > ToInt(Original::Forge))
        throw std::invalid_argument("no item place " + value.dump());
    return static_cast<Original>(place);
}

void to_json(nlohmann::json& json, const PropVo& stack) {
    json = {{"id", stack.id},
            {"order", stack.order},
            {"count", stack.count},
            {"original", ToInt(stack.original)}};
}

void from_json(const nlohmann::json& json, PropVo& stack) {
    stack.id = json.at("id").get<int>();
    stack.order = json.at("order").get<int>();
    stack.count = json.at("count").get<int>();
    stack.original = OriginalFromJson(json.at("original"));
}

}  // namespace game
