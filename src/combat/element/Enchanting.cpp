/*
 * Starts with a Physical gauge of 1 unit and then lets the template overwrite single fields; a key
 * the template leaves out keeps the value already in the record.
 */
#include "combat/element/Enchanting.h"

#include <nlohmann/json.hpp>

#include "combat/gauge/ElementalConfig.h"

namespace game {

Enchanting::Enchanting()
    : data(ElementalConfig::GenerateAttachmentData(AttachType::Normal0, ElementalType::Physical, 1, false)) {}

void Enchanting::Configure(const nlohmann::json& settings) {
    data->attachType = static_cast<AttachType>(settings.value("attachType", ToInt(data->attachType)));
    data->attachUnit = settings.value("attachUnit", data->attachUnit);
    // The units left follow the configured amount, so the gauge starts full.
    data->currentAttachUnit = data->attachUnit;
    data->attachLossRate = settings.value("attachLossRate", data->attachLossRate);
    data->attenuationUnit = settings.value("attenuationUnit", data->attenuationUnit);
    data->attachDuration = settings.value("attachDuration", data->attachDuration);
}

}  // namespace game
