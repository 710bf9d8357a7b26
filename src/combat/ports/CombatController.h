#pragma once
#include <memory>
#include <vector>


namespace game {

class AnimationActionController;
class AttachmentData;
class AvatarUnitBase;

// The battle orchestrator as the combat model calls it, through Port<CombatController>. The
// battle provides its one controller at start-up (and binds the same object in the root injector).
class CombatController {
public:
    virtual ~CombatController() = default;

    // The actors of a side whose unit is not dead, in seat-list order. One list per side, emptied
    // and refilled at every call: a kept result sees later refills.
    virtual const std::vector<AnimationActionController*>& GetLeftAliveCombatUnits() = 0;
    virtual const std::vector<AnimationActionController*>& GetRightAliveCombatUnits() = 0;
    // The units of a side whose health is above 0; one reused list per side, as above.
    virtual const std::vector<AvatarUnitBase*>& GetLeftAliveAvatarUnits() = 0;
    virtual const std::vector<AvatarUnitBase*>& GetRightAliveAvatarUnits() = 0;
    // Whether a fight runs (the stage's flag).
    virtual bool IsCombating() const = 0;
    // Plants a bloom seed near seat `seat` of the side opposite to the caster's.
    virtual void GenerateSeedCore(AnimationActionController* caster, int seat) = 0;
    // Lets every seed lying at that seat react with the gauge.
    virtual void TryReactionWithSeedCore(const std::shared_ptr<AttachmentData>& triggerData, int seat) = 0;
};

}  // namespace game
