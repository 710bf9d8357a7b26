// The reactions of the aura: the reaction table, the consumption step, the meeting of an incoming
// gauge with several aura gauges, and each reaction with its ticks.
#include <algorithm>
#include <array>

#include "combat/DamageInfo.h"
#include "combat/ability/AvatarUnitBase.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/buff/BuffConsts.h"
#include "combat/buff/BuffManager.h"
#include "combat/element/AttachMonitor.h"
#include "combat/element/Attachment.h"
#include "combat/element/ReactionText.h"
#include "combat/gauge/ElementalConfig.h"
#include "combat/ports/AnimationActionController.h"
#include "combat/ports/CombatController.h"
#include "combat/ports/CombatFloatTips.h"
#include "framework/core/Port.h"
#include "framework/core/RecyclingAllocator.h"
#include "framework/core/TimerManager.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"
#include "platform/scene/SceneObject.h"

namespace game {

using platform::ToText;

namespace {

using E = ElementalType;
using R = ReactionType;

// One cell of the reaction table: the reaction (None for none) and whether the consumption step
// follows it.
struct ReactionRule {
    // None here means that no reaction method runs; it does not settle whether units are spent,
    // which is what `consume` decides on its own.
    R reaction = R::None;
    bool consume = true;
};

// No reaction, yet the aura gauge still pays and the incoming gauge is emptied. The cells where
// both elements are the same use this, as does wind on grass.
constexpr ReactionRule C{R::None, true};
// Neither a reaction nor a payment: ice and grass, or ice on surge, leave both gauges with the
// units they had.
constexpr ReactionRule Untouched{R::None, false};
constexpr ReactionRule Then(R reaction) {
    return {reaction, true};
}
// For reactions that handle payment themselves or take none: electrification pays in its ticks,
// primary surge subtracts inside its own method, and super and vine surge leave both gauges as
// they are. Using Then for one of these would empty the incoming gauge as well.
constexpr ReactionRule Only(R reaction) {
    return {reaction, false};
}

// Rows: the aura gauge Water, Fire, Ice, Thunder, Grass, Surge. Columns: the incoming gauge
// Physical, Water, Fire, Ice, Thunder, Grass, Wind, Surge.
constexpr std::array<std::array<ReactionRule, 8>, 6> ReactionTable{{
    {C, C, Then(R::Evaporate), Then(R::Freeze), Only(R::Electrification), Then(R::Blossom), Then(R::Spread),
     Then(R::Blossom)},
    {C, Then(R::Evaporate), C, Then(R::Thaw), Then(R::Superload), Only(R::Burning), Then(R::Spread),
     Only(R::Burning)},
    {C, Then(R::Freeze), Then(R::Thaw), C, Then(R::SuperConductivity), Untouched, Then(R::Spread), C},
    {C, Only(R::Electrification), Then(R::Superload), Then(R::SuperConductivity), C, Only(R::PrimarySurge),
     Then(R::Spread), Only(R::SuperSurge)},
    {C, Then(R::Blossom), Then(R::Burning), Untouched, Only(R::PrimarySurge), C, C, Only(R::VineSurge)},
    {C, Then(R::Blossom), Then(R::Burning), Untouched, Only(R::SuperSurge), Only(R::VineSurge), C, C},
}};

// Looks up the cell for a pair. The table relies on the numeric order of ElementalType: Physical
// is 0 and Surge is 7, matching the eight columns, so reordering the enum means reordering the
// table too.
ReactionRule RuleOf(E aura, E incoming) {
    // Burn and Freeze gauges never arrive as the incoming gauge of a hit.
    if (ToInt(incoming) > ToInt(E::Surge)) return C;
    auto column = static_cast<size_t>(ToInt(incoming));
    // Aura elements without a row, such as Burn and Freeze, fall to the default: they do not
    // react, but they still pay for the incoming gauge.
    switch (aura) {
        case E::Water:
        case E::Fire:
        case E::Ice:
        case E::Thunder:
        case E::Grass:
            // Water to Grass are numbered 1 to 5, hence the minus one. A fire aura (2) hit by
            // thunder (4) reads row 1, column 4, which is superload followed by consumption.
            return ReactionTable[static_cast<size_t>(ToInt(aura) - 1)][column];
        case E::Surge:
            // The surge row sits directly after grass, while the enum puts wind between them, so
            // the subtraction used above would point past the table.
            return ReactionTable[5][column];
        default:
            return C;
    }
}

// The log line written before a reaction, or for a pair that does not react.
std::string_view ReactionLog(E aura, E incoming, R reaction) {
    // Tested ahead of the general case because this reaction logs a longer line, saying that a
    // surge gauge is made, instead of its display text.
    if (reaction == R::PrimarySurge) return "原激化, 生成激元素";
    if (reaction != R::None) return ReactionText(reaction);
    if (aura == E::Ice && incoming == E::Grass) return "冰草不反应";
    if ((aura == E::Grass || aura == E::Surge) && incoming == E::Ice) return "草冰不反应";
    if (aura == E::Grass && incoming == E::Wind) return "草风不反应";
    return {};
}

// Yields an empty name for a null component or one without an object, so a log line can be built
// when there is no caster.
std::string ObjectName(const platform::Component* component) {
    return component && component->gameObject() ? component->gameObject()->Name() : std::string();
}

std::string GaugeText(const AttachmentData& data) {
    return "id: " + std::to_string(data.id) + " elementalType: " + std::to_string(ToInt(data.elementalType)) +
           " currentAttachUnit: " + ToText(data.currentAttachUnit);
}

// Makes a gauge that a reaction leaves behind or spreads. The rate is overwritten after generation
// because these gauges decay at a rate chosen by the reaction, not the one the config call gave
// them.
AttachmentDataPtr NewGauge(AttachType attachType, E element, float units, float attenuationUnit) {
    AttachmentDataPtr data = ElementalConfig::GenerateAttachmentData(attachType, element, units, false);
    data->attenuationUnit = attenuationUnit;
    return data;
}

// Dereferences its argument, so the pointer must not be null.
bool HasUnits(const AttachmentDataPtr& data) {
    return data->currentAttachUnit > 0;
}

}  // namespace

// ---- Dispatch ------------------------------------------------------------------------------

void Attachment::Reaction(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger) {
    // Runs one pair through the table: log, reaction method, then payment. It does not check that
    // the gauges still have units, so callers that care test HasUnits first.
    E aura = firstAttached->elementalType;
    E incoming = secondTrigger->elementalType;
    ReactionRule rule = RuleOf(aura, incoming);
    if (std::string_view line = ReactionLog(aura, incoming, rule.reaction); !line.empty())
        platform::Log(line);
    switch (rule.reaction) {
        case R::Evaporate:
            Evaporate(firstAttached, secondTrigger);
            break;
        case R::Thaw:
            Thaw(firstAttached, secondTrigger);
            break;
        case R::Electrification:
            Electrification(firstAttached, secondTrigger);
            break;
        case R::Superload:
            Superload(firstAttached, secondTrigger);
            break;
        case R::SuperConductivity:
            SuperConductivity(firstAttached, secondTrigger);
            break;
        case R::Burning:
            Burning(firstAttached, secondTrigger);
            break;
        case R::Freeze:
            Freeze(firstAttached, secondTrigger);
            break;
        case R::Blossom:
            Blossom(firstAttached, secondTrigger);
            break;
        case R::PrimarySurge:
            PrimarySurge(firstAttached, secondTrigger);
            break;
        case R::SuperSurge:
            SuperSurge(firstAttached, secondTrigger);
            break;
        case R::VineSurge:
            VineSurge(firstAttached, secondTrigger);
            break;
        case R::Spread:
            Spread(firstAttached, secondTrigger);
            break;
        default:
            break;
    }
    // Payment has to come last. Freeze and Spread size the gauges they make from the units both
    // sides hold, and the incoming side holds 0 once this step has run.
    if (rule.consume) ConsumeUnits(*firstAttached, *secondTrigger);
}

void Attachment::ConsumeUnits(AttachmentData& firstAttached, AttachmentData& secondTrigger) const {
    float scale = 0.5f;
    // Wind costs half its units whatever it meets, without asking the config. Other elements use
    // the config's scale for the pair, or 1 when there is no config.
    if (secondTrigger.elementalType != E::Wind) {
        const ElementalConfig* config = elementalConfig.Get();
        scale = config ? config->GetElementalReactionCostScale(firstAttached.elementalType,
                                                               secondTrigger.elementalType)
                       : 1.0f;
    }
    // With 1 unit of wind on a gauge of 0.8 the cost is 0.5, leaving 0.3. On a gauge of 0.3 the
    // result stops at 0, and the part of the cost that could not be paid is not handed back to the
    // incoming gauge.
    float cost = secondTrigger.currentAttachUnit * scale;
    GAME_LOG("firstAttached.currentAttachUnit: " + ToText(firstAttached.currentAttachUnit));
    MinusCostUnit(firstAttached, cost);
    GAME_LOG("costScale: " + ToText(scale) + " secondTrigger.data.currentAttachUnit: " +
             ToText(secondTrigger.currentAttachUnit) + " firstTrueCost: " + ToText(cost) +
             " firstAttached.data.currentAttachUnit: " + ToText(firstAttached.currentAttachUnit));
    secondTrigger.currentAttachUnit = 0;
}

void Attachment::MinusCostUnit(AttachmentData& data, float cost) {
    data.currentAttachUnit = std::max(data.currentAttachUnit - cost, 0.0f);
}

void Attachment::MultipleReaction(const AttachmentDataPtr& secondTrigger) {
    // Which pairs the aura holds is read before the incoming gauge joins it.
    AttachmentDataPtr thunder = GetAttachmentData(E::Thunder);
    AttachmentDataPtr water = GetAttachmentData(E::Water);
    AttachmentDataPtr surge = GetAttachmentData(E::Surge);
    AttachmentDataPtr burn = GetAttachmentData(E::Burn);
    AttachmentDataPtr fire = GetAttachmentData(E::Fire);
    AttachmentDataPtr grass = GetAttachmentData(E::Grass);
    // The incoming gauge becomes the last entry, and gauges left by reactions during this call may
    // land behind it. Its pointer is shared with the list, so units spent below are also spent on
    // the aura.
    attachments.push_back(secondTrigger);
    E incoming = secondTrigger->elementalType;

    if (thunder && water) {
        // Thunder answers before water. Where its cell consumes, the incoming gauge is already
        // empty afterwards and water is skipped: wind swirls the thunder and does not reach the
        // water.
        Reaction(thunder, secondTrigger);
        if (incoming == E::Grass) {
            // Grass meets both gauges without a units check: primary surge with thunder first,
            // then blossom with water, whose consumption step empties whatever grass is left.
            Reaction(water, secondTrigger);
            // Water that outlasts the grass also uses up the surge gauge just made. It is set to 0
            // here and not erased, so the list keeps its shape while reactions are still running.
            if (HasUnits(water))
                if (AttachmentDataPtr made = GetAttachmentData(E::Surge)) made->currentAttachUnit = 0;
        } else if (HasUnits(secondTrigger)) {
            Reaction(water, secondTrigger);
        }
    } else if (thunder && surge) {
        bool waterFirst = incoming == E::Water;
        // Other elements set off nothing on this pair. The incoming gauge was appended above, so
        // it stays on the aura with its units.
        if (!waterFirst && incoming != E::Fire && incoming != E::Ice) return;
        Reaction(waterFirst ? surge : thunder, secondTrigger);
        if (HasUnits(secondTrigger)) Reaction(waterFirst ? thunder : surge, secondTrigger);
    } else if (burn && fire && grass) {
        Reaction(fire, secondTrigger);
        MinusCostUnit(*burn, secondTrigger->currentAttachUnit);
        if (HasUnits(secondTrigger)) Reaction(grass, secondTrigger);
    } else {
        // A reaction that leaves a gauge raises the bound, so the incoming gauge finally meets itself.
        for (size_t i = 0; i + 1 < attachments.size(); ++i) {
            // Copies the pointer because a reaction may append to the vector, and growing it would
            // invalidate a reference into it.
            AttachmentDataPtr gauge = attachments[i];
            Reaction(gauge, secondTrigger);
        }
    }
}

// ---- What reactions use --------------------------------------------------------------------

AvatarUnitBase* Attachment::CasterUnit() const {
    auto* caster = Caster.Get();
    return caster ? caster->AvatarUnit : nullptr;
}

AvatarUnitBase* Attachment::SelfUnit() const {
    auto* self = SelfCtrl.Get();
    return self ? self->AvatarUnit : nullptr;
}

const std::vector<AnimationActionController*>& Attachment::Enemies() const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<AnimationActionController*> none;
    AvatarUnitBase* caster = CasterUnit();
    auto* battle = Port<CombatController>::Installed();
    if (!caster || !caster->CombatUnitVo() || !battle) return none;
    // Monsters fight the left side and everyone else fights the right side.
    return caster->CombatUnitVo()->IsMonster ? battle->GetLeftAliveCombatUnits()
                                             : battle->GetRightAliveCombatUnits();
}

// Places the text at the target's current position; the amplifying reactions use this one. Without
// an installed tips port the text is skipped and the reaction goes on.
void Attachment::ShowAtTarget(ReactionType reactionType) const {
    if (auto* tips = Port<CombatFloatTips>::Installed())
        tips->SpawnAndShow(gameObject()->Position(), ReactionText(reactionType), ReactionColor(reactionType));
}

void Attachment::ShowAboveTarget(ReactionType reactionType) const {
    if (auto* tips = Port<CombatFloatTips>::Installed())
        tips->SpawnAndShow(gameObject(), ReactionText(reactionType), ReactionColor(reactionType), 200);
}

// Goes through the caster's unit, not the target's, and asks for all enemies, so the damage is not
// limited to the owner of this aura.
void Attachment::CastReactionDamage(ReactionType reactionType, ElementalType elementalType,
                                    float multiplier) const {
    if (AvatarUnitBase* caster = CasterUnit())
        caster->CastDamage(reactionType, DamageColor::Red, elementalType, multiplier,
                           TargettedActionTargetType::EnemyAll);
}

// Amplifying and surge reactions strengthen the hit that set them off through this call, in place
// of casting damage of their own.
void Attachment::ScaleHit(float multiplier, ElementalType elementalType) const {
    if (AvatarUnitBase* caster = CasterUnit()) caster->SetReactionBaseMultipler(multiplier, elementalType);
}

void Attachment::CastPassiveSkillsAfterReaction(ReactionType reactionType) const {
    if (AvatarUnitBase* caster = CasterUnit()) caster->ProcessReactionAmplify(reactionType);
}

void Attachment::AddAOEAffect(ReactionType reactionType, bool reachesEnemies) const {
    // A null list stands for the target alone. Otherwise the address of the list behind Enemies()
    // is passed, which is the battle's own list or the static empty one.
    if (AvatarUnitBase* self = SelfUnit())
        self->AddAOEAffect(reactionType, Caster.Get(), SelfCtrl.Get(), reachesEnemies ? &Enemies() : nullptr);
}

void Attachment::RemoveAOEAffect(ReactionType reactionType) const {
    if (AvatarUnitBase* self = SelfUnit()) self->RemoveAOEAffect(reactionType);
}

void Attachment::RemoveAOEAffectAfter(ReactionType reactionType, float seconds) const {
    // The delayed call holds the unit weakly and does not touch this aura, so either may be gone
    // when it fires. A repeat of the reaction within the delay does not cancel the earlier
    // removal.
    platform::Weak<AvatarUnitBase> self(SelfUnit());
    TimerManager::Instance().Once(seconds, [self, reactionType] {
        if (AvatarUnitBase* unit = self.Get()) unit->RemoveAOEAffect(reactionType);
    });
}

// The pointer to member lets electrification and burning share this code while each keeps its own
// timer, so both can run at once and a new start replaces just its own kind.
template <typename Tick>
void Attachment::StartTick(TimerHandle Attachment::*timer, float interval, Tick tick) {
    (this->*timer).Remove();
    // The closure has to know the id of the timer that will be created from it. It therefore
    // captures a shared cell holding 0, which is filled in below once AddTimer has returned the
    // handle.
    auto id = MakeRecycled<int>(0);
    platform::Weak<Attachment> self(this);
    this->*timer = TimerHandle::AddTimer(interval, [self, id, timer, tick = std::move(tick)] {
        Attachment* aura = self.Get();
        if (aura && aura->*timer == *id) tick(*aura);
    });
    *id = this->*timer;
}

// ---- The reactions -------------------------------------------------------------------------

void Attachment::AmplifyHit(ReactionType reactionType, float multiplier,
                            const AttachmentDataPtr& secondTrigger) {
    ShowAtTarget(reactionType);
    ScaleHit(multiplier, secondTrigger->elementalType);
    // The effect is recorded for the target alone and lifted after one second.
    AddAOEAffect(reactionType, false);
    RemoveAOEAffectAfter(reactionType, 1.0f);
    CastPassiveSkillsAfterReaction(reactionType);
}

void Attachment::Evaporate(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger) {
    // The stronger factor goes to water hitting a fire aura; fire hitting a water aura gets 1.5.
    float multiplier = firstAttached->elementalType == E::Fire ? 2.0f : 1.5f;
    AmplifyHit(R::Evaporate, multiplier, secondTrigger);
}

void Attachment::Thaw(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger) {
    // Fire hitting an ice aura doubles the hit; ice hitting a fire aura gets 1.5.
    float multiplier = firstAttached->elementalType == E::Ice ? 2.0f : 1.5f;
    AmplifyHit(R::Thaw, multiplier, secondTrigger);
}

void Attachment::Electrification(const AttachmentDataPtr& firstAttached,
                                 const AttachmentDataPtr& secondTrigger) {
    ShowAboveTarget(R::Electrification);
    // The closure keeps its own pointers to both gauges, so they stay valid for the ticks even
    // after the aura has dropped them. A later electrification restarts the tick with its own
    // pair.
    StartTick(&Attachment::electrificationTimer, 1.0f, [firstAttached, secondTrigger](Attachment& aura) {
        aura.ElectrificationTick(*firstAttached, *secondTrigger);
    });
    AddAOEAffect(R::Electrification, true);
    // The first tick runs at once. It comes after the timer and the area effect are set up because
    // it may already be the last one, and then has to remove both.
    ElectrificationTick(*firstAttached, *secondTrigger);
    CastPassiveSkillsAfterReaction(R::Electrification);
}

void Attachment::ElectrificationTick(AttachmentData& firstAttached, AttachmentData& secondTrigger) {
    // Both records that set the tick off pay for it, whatever gauges the aura holds now.
    MinusCostUnit(firstAttached, 0.4f);
    MinusCostUnit(secondTrigger, 0.4f);
    GAME_LOG("CastElectrification name: " + ObjectName(this) + " Caster: " + ObjectName(Caster.Get()) +
             " secondTrigger: " + GaugeText(secondTrigger));
    CastReactionDamage(R::Electrification, secondTrigger.elementalType, 2.4f);
    // Checked after the damage, so the final tick still deals its share. Leaving decay aside,
    // gauges of 0.8 and 1.0 drop to 0.4 and 0.6 on the immediate tick, then to 0 and 0.2 one
    // second later, where it stops after two rounds of damage.
    if (firstAttached.currentAttachUnit > 0 && secondTrigger.currentAttachUnit > 0 && IsCombating()) return;
    electrificationTimer.Remove();
    RemoveAOEAffect(R::Electrification);
}

void Attachment::Superload(const AttachmentDataPtr&, const AttachmentDataPtr& secondTrigger) {
    ShowAboveTarget(R::Superload);
    AddAOEAffect(R::Superload, true);
    // Superload happens once, without a tick, so the recorded effect needs this timer to end it.
    RemoveAOEAffectAfter(R::Superload, 0.5f);
    CastReactionDamage(R::Superload, secondTrigger->elementalType, 4.0f);
    CastPassiveSkillsAfterReaction(R::Superload);
}

void Attachment::SuperConductivity(const AttachmentDataPtr&, const AttachmentDataPtr& secondTrigger) {
    ShowAboveTarget(R::SuperConductivity);
    // Cast before the debuff below is added, unlike the area effect, which is recorded after the
    // damage.
    CastReactionDamage(R::SuperConductivity, secondTrigger->elementalType,
                       Consts::SuperConductivityMultiplier);
    AddAOEAffect(R::SuperConductivity, true);
    RemoveAOEAffectAfter(R::SuperConductivity, 0.5f);
    if (AvatarUnitBase* caster = CasterUnit())
        BuffManager::Instance().AddBuff(BuffConsts::SuperConductivityDebuffId, 1, caster);
    CastPassiveSkillsAfterReaction(R::SuperConductivity);
}

void Attachment::Burning(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger) {
    ShowAboveTarget(R::Burning);
    constexpr float grassDecay = 0.4f;
    AttachmentDataPtr burn;
    // A burn gauge passed in on either side is reused, and the gauge opposite it gets the faster
    // decay. Otherwise a new burn gauge is made.
    if (firstAttached->elementalType == E::Burn) {
        burn = firstAttached;
        secondTrigger->attenuationUnit = grassDecay;
    } else if (secondTrigger->elementalType == E::Burn) {
        burn = secondTrigger;
        firstAttached->attenuationUnit = grassDecay;
    } else {
        // Starts with 2 units and a decay rate of 0, so time alone does not wear it down; the
        // burning tick empties it when burning ends.
        burn = NewGauge(AttachType::Normal0, E::Burn, 2, 0);
        // PureAttach adds it without a reaction; the normal entry would make it meet the gauges
        // already on the aura.
        PureAttach(burn, false);
        // The grass gauge burns down faster; a weak fire gauge meeting it loses its loss once more.
        bool grassAura = firstAttached->elementalType == E::Grass;
        if (grassAura || secondTrigger->elementalType == E::Grass) {
            AttachmentData& grass = grassAura ? *firstAttached : *secondTrigger;
            AttachmentData& other = grassAura ? *secondTrigger : *firstAttached;
            grass.attenuationUnit = grassDecay;
            if (other.elementalType == E::Fire && other.attachUnit == 1) other.Attach(true);
        }
    }
    StartTick(&Attachment::burningTimer, 0.25f, [firstAttached, secondTrigger, burn](Attachment& aura) {
        aura.BurningTick(*firstAttached, *secondTrigger, *burn);
    });
    AddAOEAffect(R::Burning, true);
    // As with electrification, the immediate tick needs the timer and the area effect in place
    // first, since it may be the one that removes them.
    BurningTick(*firstAttached, *secondTrigger, *burn);
    CastPassiveSkillsAfterReaction(R::Burning);
}

void Attachment::BurningTick(const AttachmentData& firstAttached, const AttachmentData& secondTrigger,
                             AttachmentData& burn) {
    // Burning lasts as long as its fuel, so the grass side is watched: the aura gauge when that is
    // grass, else the incoming one. With fire on a grass aura, the fire being emptied by the
    // consumption step does not stop the burn.
    const AttachmentData& watched = firstAttached.elementalType == E::Grass ? firstAttached : secondTrigger;
    if (watched.currentAttachUnit <= 0 || burn.currentAttachUnit <= 0 || !IsCombating()) {
        burn.currentAttachUnit = 0;
        burningTimer.Remove();
        RemoveAOEAffect(R::Burning);
    }
    CastReactionDamage(R::Burning, secondTrigger.elementalType, 1.2f);
}

void Attachment::Freeze(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger) {
    ShowAboveTarget(R::Freeze);
    // Twice the smaller side, read before consumption. Water at 0.8 and ice at 1 give 1.6 units,
    // which at 0.4 per second last four seconds.
    float units = 2 * std::min(firstAttached->currentAttachUnit, secondTrigger->currentAttachUnit);
    PureAttach(NewGauge(AttachType::Normal0, E::Freeze, units, 0.4f), false);
    if (auto* self = SelfCtrl.Get()) self->Freeze();
    CastPassiveSkillsAfterReaction(R::Freeze);
}

void Attachment::Blossom(const AttachmentDataPtr&, const AttachmentDataPtr&) {
    ShowAboveTarget(R::Blossom);
    AvatarUnitBase* self = SelfUnit();
    auto* battle = Port<CombatController>::Installed();
    // The seed core is credited to the caster but placed at the target's seat. If either actor,
    // the target's data or the battle is missing, the text and the call for passives remain.
    if (Caster && self && self->CombatUnitVo() && battle)
        battle->GenerateSeedCore(Caster.Get(), self->CombatUnitVo()->Seat);
    CastPassiveSkillsAfterReaction(R::Blossom);
}

void Attachment::PrimarySurge(const AttachmentDataPtr& firstAttached,
                              const AttachmentDataPtr& secondTrigger) {
    ShowAboveTarget(R::PrimarySurge);
    // Both sides pay the smaller amount here, because the table asks for no consumption step. A
    // gauge of 0.8 meeting one of 1 ends at 0, and the other keeps 0.2.
    float units = std::min(firstAttached->currentAttachUnit, secondTrigger->currentAttachUnit);
    MinusCostUnit(*firstAttached, units);
    MinusCostUnit(*secondTrigger, units);
    // The surge gauge runs out exactly at the end of its life.
    float life = 6 + 5 * units;
    AttachmentDataPtr surge = NewGauge(AttachType::Normal0, E::Surge, units, units / life);
    surge->attachDuration = life;
    PureAttach(surge, false);
    CastPassiveSkillsAfterReaction(R::PrimarySurge);
}

// Spends no units on either side, so a surge or thunder gauge on the aura can strengthen further
// hits until it decays or another reaction uses it.
void Attachment::SurgeHit(ReactionType reactionType, float multiplier,
                          const AttachmentDataPtr& secondTrigger) {
    ShowAboveTarget(reactionType);
    ScaleHit(multiplier, secondTrigger->elementalType);
    CastPassiveSkillsAfterReaction(reactionType);
}

void Attachment::SuperSurge(const AttachmentDataPtr&, const AttachmentDataPtr& secondTrigger) {
    SurgeHit(R::SuperSurge, 1.2f, secondTrigger);
}

void Attachment::VineSurge(const AttachmentDataPtr&, const AttachmentDataPtr& secondTrigger) {
    SurgeHit(R::VineSurge, 1.3f, secondTrigger);
}

void Attachment::Spread(const AttachmentDataPtr& firstAttached, const AttachmentDataPtr& secondTrigger) {
    ShowAboveTarget(R::Spread);
    CastReactionDamage(R::Spread, secondTrigger->elementalType, 1.2f);
    CastPassiveSkillsAfterReaction(R::Spread);
    if (!firstAttached) return;

    float aura = firstAttached->currentAttachUnit;
    float wind = secondTrigger->currentAttachUnit;
    // The default size grows with the aura gauge; the fixed sizes below replace it when the aura
    // holds at least half as much as the wind. Aura 0.8 with wind 1 gives 2.2, while aura 0.4 with
    // wind 1 stays at 0.95 + 0.504 = 1.454.
    float units = 0.95f + 1.26f * aura;
    if (aura >= wind / 2) {
        // An exact comparison: wind below 1, or strictly between 1 and 2, keeps the default size.
        if (wind == 1)
            units = 2.2f;
        else if (wind >= 2)
            units = 3.4f;
    }
    // Carries the aura's element, not wind, which is how that element reaches others. The same
    // gauge object is offered to the receivers in turn.
    AttachmentDataPtr swirl = NewGauge(AttachType::NoCd, firstAttached->elementalType, units, 0.08f);
    AnimationActionController* self = SelfCtrl.Get();
    // The offers may set off reactions that refill the battle's list, so it is read at each step.
    for (size_t i = 0;; ++i) {
        const std::vector<AnimationActionController*>& enemies = Enemies();
        if (i >= enemies.size()) break;
        AnimationActionController* receiver = enemies[i];
        // The target can be in the list of enemies, and it is skipped because its own gauge is the
        // source of the swirl.
        if (!receiver || receiver == self) continue;
        GAME_LOG("Spread incrementUnit: " + ToText(units) +
                 " unitCtrl: " + std::to_string(receiver->gameObject()->InstanceId()) +
                 " SelfCtrl: " + std::to_string(gameObject()->InstanceId()));
        // The swirl goes through the receiver's attach gate, not straight onto its aura, with this
        // aura's caster passed along. A receiver without a gate is left out.
        if (auto* gate = receiver->gameObject()->GetComponent<AttachMonitor>())
            gate->BeAttach(swirl, Caster.Get(), false);
    }
}

}  // namespace game
