#pragma once

namespace game {

// The placements of the older rewarded-video layer: only one.
enum class AdType { None = 0 };

inline const char* AdTypeName(AdType) { return "None"; }

}  // namespace game
