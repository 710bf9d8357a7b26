#pragma once
#include <vector>

#include "combat/CombatEvent.h"
#include "combat/gauge/AttachMonitorData.h"
#include "combat/gauge/AttachmentData.h"
#include "framework/events/EventSubscription.h"
#include "platform/scene/Component.h"

namespace game {

class AnimationActionController;
class Attachment;
class ElementalConfig;
class Enchanting;

// The attach gate of a combatant: per channel, only some hits of a window hand a copy of their
// gauge to the combatant's aura.
class AttachMonitor : public platform::Component {
public:
    std::vector<AttachMonitorDataPtr> monitors;
    platform::Weak<Attachment> attachment;
    platform::Weak<ElementalConfig> elementalConfig;
    bool hasRegister = false;
    // Subscribers that want to hear of gauges added to and removed from the aura.
    CombatEvent<const AttachmentDataPtr&> OnAddAttachmentData;
    CombatEvent<const AttachmentDataPtr&> OnRemoveAttachmentData;
    platform::Weak<Enchanting> enchanting;

    // Finds the scene's element configuration and the own Enchanting; with both, the Enchanting
    // gauge's channel is set up at once so CheckWillAttach answers before the first hit.
    void Awake() override;

    // Offers one hit's gauge; true when a copy was attached to the aura. `caster` is the
    // attacker's actor, or nullptr for a shield's own gauge.
    bool BeAttach(const AttachmentDataPtr& castAttachmentData, AnimationActionController* caster,
                  bool willAttachLoss);
    // Whether the next hit of that gauge's channel would pass; nullptr asks for the Enchanting gauge.
    bool CheckWillAttach(const AttachmentDataPtr& castAttachmentData = nullptr) const;
    // Appends a copy of the channel's template (the default {2.5 s, [1, 4, 7]} when the scene has
    // no configuration or no template for it, with a log line).
    AttachMonitorDataPtr AddAttachMonitorData(const AttachmentDataPtr& data);
    AttachMonitorDataPtr GetAttachmentMonitorData(AttachType attachType) const;
    void SetElementalConfig(ElementalConfig* config);
    void RemoveAttachmentData(const AttachmentDataPtr& data);
    // Ends the fight: the aura is cleaned with its gauges, the forwarded subscribers are taken off
    // it, and every channel state is cleaned and dropped.
    void Cleanup();

private:
    Attachment* FindOrAddAttachment();
    void Register(Attachment& aura);

    using Forwarded = std::vector<EventSubscription<const AttachmentDataPtr&>>;
    // This gate's subscribers forwarded onto the aura; they come off with the gate.
    Forwarded forwardedAdd_;
    Forwarded forwardedRemove_;
};

}  // namespace game
