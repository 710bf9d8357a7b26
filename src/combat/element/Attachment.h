#pragma once
#include <functional>
#include <vector>

#include "combat/CombatEvent.h"
#include "combat/gauge/AttachmentData.h"
#include "framework/core/TimerHandle.h"
#include "platform/scene/Component.h"

namespace game {

class AnimationActionController;
class ElementalConfig;
class ShieldVo;
class AvatarUnitBase;

// The aura of a combatant: the element gauges that passed its attach gate, oldest first. What is
// left of each gauge decays once per second while the decay tick runs.
class Attachment : public platform::Component {
public:
    std::vector<AttachmentDataPtr> attachments;
    TimerHandle attenuationTimer;
    CombatEvent<const AttachmentDataPtr&> OnAddAttachmentData;
    CombatEvent<const AttachmentDataPtr&> OnRemoveAttachmentData;
    platform::Weak<ElementalConfig> elementalConfig;
    // The actor credited with what happens on this aura: the last attacker whose gauge passed.
    platform::Weak<AnimationActionController> Caster;
    platform::Weak<AnimationActionController> SelfCtrl;
    TimerHandle electrificationTimer;
    TimerHandle burningTimer;

    void Awake() override;
    void OnDestroy() override;

    // The entry of a gauge that passed the gate: announced, loss applied, then it refreshes a gauge
    // of its element or meets the gauges there and sets off their reactions. The seeds at the
    // target's seat are offered it, and the decay tick starts.
    void Attach(const AttachmentDataPtr& attachmentData, bool willAttachLoss);
    // Adds or refreshes a gauge without any reaction; used by reactions that leave a gauge.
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
    // Whether the battle is running a fight.
    bool IsCombating() const;

    // The element factor of a hit on `shield`: 1.5 same element, 0.5 when the hit restrains the
    // shield, 2 when the shield restrains the hit, else 1; and 1 once the shield's gauge has no
    // units left. The units are those of the gauge's copy on `aura` (absent there: used up), or of
    // the shield's own gauge when no aura is given.
    static float ShieldElementFactor(const ShieldVo& shield, const Attachment* aura, ElementalType hitElement);

    // One pairwise reaction between an aura gauge and an incoming gauge, then the consumption
    // step where the reaction table asks for it.
    void Reaction(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger);
    // The incoming gauge meets an aura of two or more gauges.
    void MultipleReaction(const AttachmentDataPtr& secondTrigger);

    // The reactions, each taking (aura gauge, incoming gauge). Without a caster they show their
    // text and leave their gauges, but deal no damage, scale no hit, add no buff or seed and
    // trigger no passive.
    void Evaporate(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger);
    void Thaw(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger);
    void Electrification(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger);
    void Superload(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger);
    void SuperConductivity(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger);
    void Burning(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger);
    void Freeze(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger);
    void Blossom(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger);
    void PrimarySurge(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger);
    void SuperSurge(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger);
    void VineSurge(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger);
    // `firstAttached` is nullptr for wind on an empty aura: damage only, no swirl.
    void Spread(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger);

    // The caster's passives answer the reaction.
    void CastPassiveSkillsAfterReaction(ReactionType reactionType) const;
    // Units minus `cost`, not below 0.
    static void MinusCostUnit(AttachmentData& data, float cost);

    // One decay step over the gauges (the decay tick's body).
    void Attenuation();

private:
    // Announce, look up the gauge of the same element, apply the loss: the first steps of both
    // ways in. Returns the gauge found.
    AttachmentDataPtr Receive(const AttachmentDataPtr& attachmentData, bool willAttachLoss);
    void OfferToSeeds(const AttachmentDataPtr& attachmentData) const;
    void StartAttenuation();

    // The reaction helpers: who is credited and reached, texts, damage, scaling, area effects.
    AvatarUnitBase* CasterUnit() const;
    AvatarUnitBase* SelfUnit() const;
    // The alive actors of the side opposite to the caster, as the battle lists them now; empty
    // without a caster.
    const std::vector<AnimationActionController*>& Enemies() const;
    void ShowAtTarget(ReactionType reactionType) const;
    void ShowAboveTarget(ReactionType reactionType) const;
    void CastReactionDamage(ReactionType reactionType, ElementalType elementalType, float multiplier) const;
    void ScaleHit(float multiplier, ElementalType elementalType) const;
    // Records the area effect on the target's unit, reaching the enemies or the target alone.
    void AddAOEAffect(ReactionType reactionType, bool reachesEnemies) const;
    void RemoveAOEAffect(ReactionType reactionType) const;
    void RemoveAOEAffectAfter(ReactionType reactionType, float seconds) const;
    // Evaporate and thaw: the same steps with their own multipliers.
    void AmplifyHit(ReactionType reactionType, float multiplier, const AttachmentDataPtr& secondTrigger);
    // Super and vine surge: the same steps with their own multipliers.
    void SurgeHit(ReactionType reactionType, float multiplier, const AttachmentDataPtr& secondTrigger);
    // The consumption step: the aura gauge pays for the incoming one, which is emptied.
    void ConsumeUnits(AttachmentData& firstAttached, AttachmentData& secondTrigger) const;
    // Stops the tick stored in `timer` and starts a repeating one in its place; a tick runs only
    // while its own id is the one stored there.
    template <typename Tick>
    void StartTick(TimerHandle Attachment::*timer, float interval, Tick tick);
    void ElectrificationTick(AttachmentData& firstAttached, AttachmentData& secondTrigger);
    void BurningTick(const AttachmentData& firstAttached, const AttachmentData& secondTrigger,
                     AttachmentData& burn);

    void RemoveAt(size_t index);
};

}  // namespace game
