/*
 * Holds the elemental gauges on one unit and drains them over time. Attach announces a new gauge,
 * applies its loss, and then refreshes the same element, stores it alone, or starts a reaction,
 * depending on what is already held. A single repeating timer drives Attenuation, which takes
 * units off each gauge and removes the empty ones. Code that wants a gauge gone sets its units to
 * 0 and leaves the removal, with its event and follow-ups, to that step.
 */
#include "combat/element/Attachment.h"

#include <algorithm>

#include "combat/ability/AvatarUnitBase.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/gauge/ElementalConfig.h"
#include "combat/ports/AnimationActionController.h"
#include "combat/ports/CombatController.h"
#include "combat/records/ShieldVo.h"
#include "framework/core/Port.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace game {

namespace {

// The units of the shield gauge: of its copy on the aura when one is given, else its own.
float GaugeUnits(const ShieldVo& shield, const Attachment* aura) {
    const auto& gauge = shield.AttachmentData;
    if (!gauge) return 0;
    if (!aura) return gauge->currentAttachUnit;
    // Matched by id because the aura holds a clone, not the shield's own object. A copy that has
    // already left the aura counts as 0 units.
    for (const auto& data : aura->attachments)
        if (data->id == gauge->id) return data->currentAttachUnit;
    return 0;
}

}  // namespace

void Attachment::Awake() {
    Initial();
    SelfCtrl =
        platform::Weak<AnimationActionController>(gameObject()->GetComponent<AnimationActionController>());
}

void Attachment::OnDestroy() {
    Cleanup(false);
}

void Attachment::Initial() {
    for (auto& data : attachments) data->Reset();
}

AttachmentDataPtr Attachment::Receive(const AttachmentDataPtr& attachmentData, bool willAttachLoss) {
    // Raised before the loss, so handlers see the full units at this point.
    OnAddAttachmentData.Invoke(attachmentData);
    AttachmentDataPtr same = GetAttachmentData(attachmentData->elementalType);
    // A gauge of 1 unit with a loss rate of 0.2 goes on with 0.8.
    if (willAttachLoss) attachmentData->currentAttachUnit *= 1 - attachmentData->attachLossRate;
    return same;
}

void Attachment::Attach(const AttachmentDataPtr& attachmentData, bool willAttachLoss) {
    ElementalType element = attachmentData->elementalType;
    if (Receive(attachmentData, willAttachLoss)) {
        CoverOrAppend(attachmentData);
        AttachmentDataPtr surge = GetAttachmentData(ElementalType::Surge);
        // The surge stays on the aura beside its ingredients, so a renewed thunder or grass has to
        // react with it here; the refresh alone starts no reaction.
        if (surge && (element == ElementalType::Thunder || element == ElementalType::Grass)) {
            platform::Log("激化反应共存下的刷新雷或草");
            Reaction(surge, attachmentData);
        }
    } else if (attachments.empty()) {
        attachments.push_back(attachmentData);
        if (element == ElementalType::Wind) {
            Spread(nullptr, attachmentData);
            // Wind is not kept once it has spread: at 0 units it leaves at the next attenuation
            // step.
            attachmentData->currentAttachUnit = 0;
        }
    } else if (attachments.size() == 1) {
        // Copied before the append, which may move the vector's storage. Both gauges are in the
        // list when the reaction runs.
        AttachmentDataPtr first = attachments.front();
        attachments.push_back(attachmentData);
        Reaction(first, attachmentData);
    } else {
        // The new gauge is not in the list yet at this call, unlike in the branch for a single
        // held gauge.
        MultipleReaction(attachmentData);
    }
    OfferToSeeds(attachmentData);
    StartAttenuation();
}

void Attachment::PureAttach(const AttachmentDataPtr& attachmentData, bool willAttachLoss) {
    // No reaction, seed offer or timer start follows here, unlike in Attach.
    Receive(attachmentData, willAttachLoss);
    CoverOrAppend(attachmentData);
}

void Attachment::CoverOrAppend(const AttachmentDataPtr& attachmentData) {
    auto same = std::find_if(attachments.rbegin(), attachments.rend(), [&](const AttachmentDataPtr& held) {
        return held->elementalType == attachmentData->elementalType;
    });
    if (same == attachments.rend()) {
        // Otherwise the stronger gauge wins, in the same slot and without a remove event: 1.6
        // replaces 0.8, while an equal 0.8 leaves the held one.
        attachments.push_back(attachmentData);
    } else if (attachmentData->currentAttachUnit > (*same)->currentAttachUnit) {
        *same = attachmentData;
    }
}

AttachmentDataPtr Attachment::GetAttachmentData(ElementalType elementalType) const {
    for (const auto& data : attachments)
        if (data->elementalType == elementalType) return data;
    return nullptr;
}

void Attachment::RemoveAttachmentData(const AttachmentDataPtr& attachmentData) {
    if (!attachmentData) return;
    for (auto& data : attachments) {
        if (data->id == attachmentData->id) {
            // The entry stays in the list until Attenuation removes it, so calling this during a
            // loop over the gauges does not shift them.
            data->currentAttachUnit = 0;
            return;
        }
    }
}

void Attachment::SetElementalConfig(ElementalConfig* config) {
    elementalConfig = platform::Weak<ElementalConfig>(config);
}

void Attachment::StartAttenuation() {
    // One timer serves all gauges and keeps its rhythm, so a gauge added 0.7 s after a step is
    // first drained 0.3 s later.
    if (attenuationTimer != 0) return;
    platform::Weak<Attachment> self(this);
    attenuationTimer = TimerHandle::AddTimer(1.0f, [self] {
        if (auto* aura = self.Get()) aura->Attenuation();
    });
}

void Attachment::RemoveAt(size_t index) {
    // Copied first, because the erase destroys the slot; handlers then see a list without this
    // gauge.
    AttachmentDataPtr data = attachments[index];
    attachments.erase(attachments.begin() + static_cast<std::ptrdiff_t>(index));
    OnRemoveAttachmentData.Invoke(data);
}

void Attachment::Attenuation() {
    bool grassLeft = false;
    for (size_t i = attachments.size(); i-- > 0;) {
        if (i >= attachments.size()) continue;  // a removal handler shortened the list
        AttachmentDataPtr data = attachments[i];
        // A gauge of 1 unit that loses 0.25 per step is removed on the fourth step.
        data->currentAttachUnit -= data->attenuationUnit;
        if (data->currentAttachUnit > 0) continue;
        data->currentAttachUnit = 0;
        RemoveAt(i);
        if (data->elementalType == ElementalType::Grass) grassLeft = true;
        if (data->elementalType == ElementalType::Freeze)
            if (auto* self = SelfCtrl.Get()) self->Unfreeze();
    }
    // Burn ends with its grass, however many units it has left. This waits until the loop is over
    // so that the removal does not disturb the walk.
    if (!grassLeft) return;
    for (size_t i = 0; i < attachments.size(); ++i) {
        if (attachments[i]->elementalType == ElementalType::Burn) {
            RemoveAt(i);
            return;
        }
    }
}

void Attachment::OfferToSeeds(const AttachmentDataPtr& attachmentData) const {
    AvatarUnitBase* self = SelfUnit();
    auto* battle = Port<CombatController>::Installed();
    // Outside a battle, or without a unit record to take the seat from, nothing is offered.
    if (!self || !self->CombatUnitVo() || !battle) return;
    battle->TryReactionWithSeedCore(attachmentData, self->CombatUnitVo()->Seat);
}

bool Attachment::IsCombating() const {
    auto* battle = Port<CombatController>::Installed();
    return battle && battle->IsCombating();
}

void Attachment::Cleanup(bool isClearAttachments) {
    GAME_LOG("Attachment cleanup electrificationTimer: " +
             std::to_string(static_cast<int>(electrificationTimer)));
    // Clearing raises no remove events and does not unfreeze the unit.
    if (isClearAttachments) attachments.clear();
    attenuationTimer.Remove();
    electrificationTimer.Remove();
    burningTimer.Remove();
}

float Attachment::ShieldElementFactor(const ShieldVo& shield, const Attachment* aura, ElementalType hitElement) {
    // Once the gauge is used up, the element no longer matters.
    if (GaugeUnits(shield, aura) <= 0) return 1.0f;
    if (hitElement == shield.ElementalType) return 1.5f;
    // The hit's side is asked first, so a pair that restrains each other both ways gets 0.5, not
    // 2.
    if (ElementalConfig::CheckElementalRestraint(hitElement, shield.ElementalType)) return 0.5f;
    if (ElementalConfig::CheckElementalRestraint(shield.ElementalType, hitElement)) return 2.0f;
    return 1.0f;
}

}  // namespace game
