/*
 * Converts prop stacks to and from their saved JSON, and reports why a stack that was read cannot
 * be rebuilt: its id has no prop row or its place is out of range.
 */
#include "progression/equip/PropVo.h"

#include "config/ConfigManager.h"
#include "progression/save/JsonFields.h"

namespace game {

// A place numbered above Forge counts as unknown until this upper bound moves.
bool IsKnownPlace(Original place) {
    return place >= Original::None && place <= Original::Forge;
}

std::string PropVo::RestoreProblem() const {
    if (!ConfigManager::Instance().tables->TbProp().GetOrDefault(id))
        return "no prop row " + std::to_string(id);
    if (!IsKnownPlace(original)) return "no item place " + std::to_string(ToInt(original));
    return "";
}

void to_json(nlohmann::json& json, const PropVo& stack) {
    json = {{"id", stack.id},
            {"order", stack.order},
            {"count", stack.count},
            {"original", ToInt(stack.original)}};
    AddUnknownFields(json, stack.unknownFields);
}

void from_json(const nlohmann::json& json, PropVo& stack) {
    // Copied before the count is clamped, so a held-back stack is written out exactly as it was
    // read.
    stack.storedRecord = json;
    ReadStored(json, "id", stack.id);
    ReadStored(json, "order", stack.order);
    ReadStored(json, "count", stack.count);
    ClampStoredCount(stack.count, "prop count");
    ReadStored(json, "original", stack.original);
    stack.unknownFields = UnknownFields(json, {"id", "order", "count", "original"});
}

}  // namespace game
