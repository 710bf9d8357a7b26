#pragma once
#include <vector>

#include "combat/CombatEvent.h"
#include "combat/element/AttachmentData.h"
#include "platform/scene/Component.h"

namespace game {

class AnimationActionController;
class ElementalConfig;

// The aura of a combatant: the element gauges that passed its attach gate, oldest first. What is
// left of each gauge decays once per second while the decay tick runs.
class Attachment : public platform::Component {
public:
    std::vector<AttachmentDataPtr> attachments;
    int attenuationTimer = 0;
    CombatEvent<const AttachmentDataPtr&> OnAddAttachmentData;
    CombatEvent<const AttachmentDataPtr&> OnRemoveAttachmentData;
    platform::Weak<ElementalConfig> elementalConfig;
    // The actor credited with what happens on this aura: the last attacker whose gauge passed.
    platform::Weak<AnimationActionController> Caster;
    platform::Weak<AnimationActionController> SelfCtrl;
    int electrificationTimer = 0;
    int burningTimer = 0;

    void Awake() override;
    void OnDestroy() override;

    // The entry of a gauge that passed the gate: announced, loss applied, added or refreshing a
    // gauge of its element; starts the decay tick.
    void Attach(const AttachmentDataPtr& attachmentData, bool willAttachLoss);
    // Adds or refreshes a gauge without starting anything.
    void PureAttach(const AttachmentDataPtr& attachmentData, bool willAttachLoss);
    // Replaces the last gauge of the same element when the incoming one has strictly more units
    // left (the incoming one is dropped otherwise); appends when there is none.
    void CoverOrAppend(const AttachmentDataPtr& attachmentData);

    AttachmentDataPtr GetAttachmentData(ElementalType elementalType) const;
    bool IsExistElemental(ElementalType elementalType) const {
        return GetAttachmentData(elementalType) != nullptr;
    }
    // The first gauge with that id gets 0 units, so the next decay tick removes it.
    void RemoveAttachmentData(const AttachmentDataPtr& attachmentData);
    void SetElementalConfig(ElementalConfig* config);
    void Initial();
    // Ends the fight on this aura: timers removed, and the gauges dropped silently when asked.
    void Cleanup(bool isClearAttachments);

    // One decay step over the gauges (the decay tick's body).
    void Attenuation();

private:
    // Announce, then apply the loss: the first steps of both ways in.
    void Receive(const AttachmentDataPtr& attachmentData, bool willAttachLoss);
    void StartAttenuation();
    void RemoveAt(size_t index);
    static void StopTimer(int& timer);
};

}  // namespace game
