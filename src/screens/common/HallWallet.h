#pragma once
#include <vector>

#include "platform/core/Vector.h"
#include "platform/scene/SceneObject.h"

namespace game {

// The home hall's wallet bar, where reward icons fly: the bar itself (empty before the hall
// exists) and its gold, gem and power icon positions (none before the hall exists).
class HallWallet {
public:
    static platform::Weak<platform::SceneObject> Bar();
    static std::vector<platform::Vector3> EndPositions();
    // Redraws the bar's gold, gem and power texts.
    static void UpdateStatsUI();
};

}  // namespace game
