#include "combat/records/ShieldVo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/element/Attachment.h"
#include "combat/element/ElementalConfig.h"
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

float ShieldVo::GaugeUnits(const Attachment* aura) const {
    if (!AttachmentData) return 0;
    if (!aura) return AttachmentData->currentAttachUnit;
    for (const auto& data : aura->attachments)
        if (data->id == AttachmentData->id) return data->currentAttachUnit;
    return 0;
}

float ShieldVo::ElementFactor(const Attachment* aura, game::ElementalType hitElement) const {
    if (GaugeUnits(aura) <= 0) return 1.0f;
    if (hitElement == ElementalType) return 1.5f;
    if (ElementalConfig::CheckElementalRestraint(hitElement, ElementalType)) return 0.5f;
    if (ElementalConfig::CheckElementalRestraint(ElementalType, hitElement)) return 2.0f;
    return 1.0f;
}

float ShieldVo::AddShield(const Attachment* aura, float damage, game::ElementalType hitElement,
                          float& absorbed) {
    float factor = ElementFactor(aura, hitElement);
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
