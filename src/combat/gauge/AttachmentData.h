#pragma once
#include <memory>

#include "combat/CombatEnums.h"
#include "config/enums/GameEnums.h"
#include "framework/core/RecyclingAllocator.h"

namespace game {

// One element gauge: an element, the units left, and the channel it came through. Gauges are
// shared: the aura, its reaction ticks and the shield that made one may all hold the same record.
class AttachmentData {
public:
    int id = 0;
    AttachType attachType = AttachType::Normal0;
    ElementalType elementalType = ElementalType::Physical;
    float attachUnit = 1;
    float currentAttachUnit = 1;
    float attachLossRate = 0.2f;
    float attachDuration = 9.5f;
    float attenuationUnit = 0.08f;

    // Every field copied, the id included, so a copy on an aura is found by its source's id.
    std::shared_ptr<AttachmentData> Clone() const { return MakeRecycled<AttachmentData>(*this); }
    void Reset() { currentAttachUnit = attachUnit; }
    void Attach(bool willAttachLoss) {
        if (willAttachLoss) currentAttachUnit *= 1 - attachLossRate;
    }
};

using AttachmentDataPtr = std::shared_ptr<AttachmentData>;

}  // namespace game
