/*
 * Forwards wallet requests to the home hall's main controller, which is looked up afresh on every
 * call, and turns a null answer into an empty value.
 */
#include "screens/common/HallWallet.h"

#include "framework/core/Port.h"
#include "shell/home/MainController.h"
#include "shell/home/MainUI.h"
#include "framework/core/Injector.h"

namespace game {
namespace {
MainController& Hall() { return *Port<Injector>::Get().GetInstance<MainController>(); }
}  // namespace

platform::Weak<platform::SceneObject> HallWallet::Bar() {
    StatsUIComps* stats = Hall().StatsUI();
    // Callers test the returned handle instead of a raw pointer.
    return stats ? platform::Weak<platform::SceneObject>(stats->transform) : platform::Weak<platform::SceneObject>{};
}

std::vector<platform::Vector3> HallWallet::EndPositions() {
    // The list is copied, so the caller may keep or change its own vector.
    const auto* positions = Hall().FlyEffectEndPositions();
    return positions ? *positions : std::vector<platform::Vector3>{};
}

void HallWallet::UpdateStatsUI() { Hall().UpdateStatsUI(); }

}  // namespace game
