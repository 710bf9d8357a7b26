/*
 * Keeps the installed float-text service and gives callers of Instance a silent stand-by when
 * there is none, so combat code can show text without checking first.
 */
#include "combat/services/CombatFloatTips.h"

namespace game {

namespace {

// Every overload does nothing, which lets a fight run without a display.
class SilentFloatTips : public CombatFloatTips {
public:
    void SpawnAndShow(platform::SceneObject*, const std::string&) override {}
    void SpawnAndShow(platform::SceneObject*, const std::string&, const Color&, float) override {}
    void SpawnAndShow(const platform::Vector3&, const std::string&) override {}
    void SpawnAndShow(const platform::Vector3&, const std::string&, const Color&) override {}
};

}  // namespace

std::shared_ptr<CombatFloatTips>& CombatFloatTips::Installed() {
    static std::shared_ptr<CombatFloatTips> tips;
    return tips;
}

void CombatFloatTips::Install(std::shared_ptr<CombatFloatTips> tips) {
    Installed() = std::move(tips);
}

CombatFloatTips& CombatFloatTips::Instance() {
    static SilentFloatTips silent;
    return Installed() ? *Installed() : silent;
}

}  // namespace game
