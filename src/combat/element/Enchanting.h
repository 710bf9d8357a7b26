#pragma once
#include <nlohmann/json_fwd.hpp>

#include "combat/gauge/AttachmentData.h"
#include "platform/scene/Component.h"

namespace game {

// The gauge that every normal attack of its combatant tries to attach. Channel, units, loss and
// decay come from the combatant's template (the record defaults otherwise: Normal0, 1 unit, loss
// 0.2, decay 0.08, 9.5 s); the combat unit writes the element at set-up.
class Enchanting : public platform::Component {
public:
    Enchanting();

    AttachmentDataPtr data;

    // Template keys: attachType, attachUnit, attachLossRate, attenuationUnit, attachDuration.
    void Configure(const nlohmann::json& settings) override;
};

}  // namespace game
