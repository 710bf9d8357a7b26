/*
 * Maps attribute and reaction codes to their source spellings; neither switch has a default, so a
 * value without a case drops out of it and comes back as its decimal number.
 */
#include "combat/EnumNames.h"

namespace game {

std::string AttrTypeName(AttrType value) {
// Only the name column is used: it forms the case label and, through #name, the returned string,
// so the two cannot disagree.
#define GAME_ATTR_NAME_CASE_(arg, name, code, block, display) \
    case AttrType::name:                                            \
        return #name;
    switch (value) {
        case AttrType::None:
            return "None";
        GAME_ATTR_TABLE(GAME_ATTR_NAME_CASE_, )
    }
#undef GAME_ATTR_NAME_CASE_
    return std::to_string(ToInt(value));
}

std::string ReactionTypeName(ReactionType value) {
    // These cases are written by hand, so a new reaction needs its own line or it shows up as a
    // bare number.
    switch (value) {
        // clang-format off
        case ReactionType::None: return "None";
        case ReactionType::Evaporate: return "Evaporate";
        case ReactionType::Thaw: return "Thaw";
        case ReactionType::Electrification: return "Electrification";
        case ReactionType::Superload: return "Superload";
        case ReactionType::SuperConductivity: return "SuperConductivity";
        case ReactionType::Burning: return "Burning";
        case ReactionType::Freeze: return "Freeze";
        case ReactionType::Blossom: return "Blossom";
        case ReactionType::PrimarySurge: return "PrimarySurge";
        case ReactionType::SuperSurge: return "SuperSurge";
        case ReactionType::VineSurge: return "VineSurge";
        case ReactionType::SuperBlossom: return "SuperBlossom";
        case ReactionType::BurningBlossom: return "BurningBlossom";
        case ReactionType::Spread: return "Spread";
            // clang-format on
    }
    return std::to_string(ToInt(value));
}

}  // namespace game
