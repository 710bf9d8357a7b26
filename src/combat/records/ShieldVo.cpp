/*
 * Holds a combatant's shield points together with an elemental gauge that does not decay. SetData
 * fills the points and builds the gauge, Reset refills both, and AddShield runs hits against the
 * points alone, leaving the gauge untouched.
 */
#include "combat/records/ShieldVo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/gauge/ElementalConfig.h"
#include "platform/core/ValueText.h"

namespace game {

ShieldVo::ShieldVo(int id, game::ElementalType element, float attachUnit, float shield) {
    SetData(id, element, attachUnit, shield);
}

void ShieldVo::SetData(int id, game::ElementalType element, float attachUnit, float shield) {
    AttachUnit = attachUnit;
    Shield = shield;
    CurrentShield = shield;
    Id = id;
    ElementalType = element;
    AttachmentData = ElementalConfig::GenerateAttachmentData(AttachType::NoCd, element, attachUnit, false);
    AttachmentData->attenuationUnit = 0;
    AttachmentData->attachDuration = std::numeric_limits<float>::max();
}

void ShieldVo::Reset() {
    CurrentShield = Shield;
    if (AttachmentData) AttachmentData->currentAttachUnit = AttachmentData->attachUnit;
}

// The factor must not be 0. With damage -30, factor 0.5 and 40 points left, the hit weighs -60:
// absorbed is 40, the shield drops to 0, and the -20 left over returns as -10.
float ShieldVo::AddShield(float damage, float factor, float& absorbed) {
    float scaled = damage / factor;
    absorbed = std::min(std::fabs(scaled), CurrentShield);
    float remaining = scaled + CurrentShield;
    CurrentShield = std::max(remaining, 0.0f);
    return remaining > 0 ? 0.0f : remaining * factor;
}

std::string ShieldVo::ToString() const {
    return "ShieldVo => id: " + std::to_string(Id) + " CurrentShield: " + platform::ToText(CurrentShield) +
           " Shield: " + platform::ToText(Shield) +
           " ShieldNormailize: " + platform::ToText(ShieldNormailize());
}

}  // namespace game
