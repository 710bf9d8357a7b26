#pragma once
#include <array>

#include "config/Consts.h"
#include "config/enums/GameEnums.h"

namespace game {

// The floating text of each reaction type, in ReactionType order.
inline constexpr std::array<const char*, 15> ReactionTexts{
    "",     "蒸发",   "融化",   "感电",   "超载",   "超导",   "燃烧", "冻结",
    "绽放", "原激化", "超激化", "蔓激化", "超绽放", "烈绽放", "扩散",
};

inline const char* ReactionText(ReactionType type) {
    return ReactionTexts.at(static_cast<size_t>(ToInt(type)));
}

inline const Color& ReactionColor(ReactionType type) {
    return Consts::ReactionColors.at(static_cast<size_t>(ToInt(type)));
}

}  // namespace game
