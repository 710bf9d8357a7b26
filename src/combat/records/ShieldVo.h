#pragma once
#include <string>

#include "combat/element/AttachmentData.h"

namespace game {

class Attachment;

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

    // Runs a hit (negative damage) through the shield; returns the part it did not stop, in hit
    // units (0 when it held), and the shield points it took in `absorbed`. The element factor
    // reads the units of the shield gauge's copy on `aura` (absent there: used up), or of the own
    // gauge when no aura is given.
    float AddShield(const Attachment* aura, float damage, game::ElementalType hitElement, float& absorbed);
    // The element factor: 1.5 same element, 0.5 when the hit restrains the shield, 2 when the
    // shield restrains the hit, else 1; and 1 once the gauge has no units left.
    float ElementFactor(const Attachment* aura, game::ElementalType hitElement) const;

    std::string ToString() const;

private:
    float GaugeUnits(const Attachment* aura) const;
};

}  // namespace game
