#pragma once
#include <string>

#include "combat/gauge/AttachmentData.h"

namespace game {

// The elemental shield of a combatant: points that soak up damage before health, weighing each
// hit by the elements of hit and shield, and an own gauge (NoCd, no decay, endless) that stands on
// the bearer's aura while the shield does.
class ShieldVo {
public:
    ShieldVo() = default;
    ShieldVo(int id, ElementalType element, float attachUnit, float shield);

    AttachmentDataPtr AttachmentData;
    int Id = 0;
    game::ElementalType ElementalType = game::ElementalType::Physical;
    float AttachUnit = 0;
    float Shield = 0;
    float CurrentShield = 0;

    void SetData(int id, game::ElementalType element, float attachUnit, float shield);
    float Amount() const { return AttachmentData ? AttachmentData->currentAttachUnit : 0; }
    float ShieldNormailize() const { return Shield <= 0 ? 0 : CurrentShield / Shield; }
    void Reset();

    // Runs a hit (negative damage) through the shield, weighed by the element factor of hit and
    // shield (Attachment::ShieldElementFactor): a factor below 1 strips more shield points per
    // unit of damage. Returns the part it did not stop, in hit units (0 when it held), and the
    // shield points it took in `absorbed`.
    float AddShield(float damage, float elementFactor, float& absorbed);

    std::string ToString() const;
};

}  // namespace game
