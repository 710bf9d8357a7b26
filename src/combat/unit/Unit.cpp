/*
 * Carries one combatant through a fight: it casts attacks and reaction damage through abilities,
 * takes hits on shield and health, and keeps the decorators, merged hits and reaction effects
 * around them. Outgoing hits are sized by DamageSizing through a hook set before each cast.
 * Incoming ones change health at once in TakeDamage, though their event may come later through
 * MergedHitTimers. Awake finds the sibling components, InitCombatUnit then supplies the value
 * record that hits and heals depend on, and the damage casts do nothing until their ability is
 * built.
 */
#include "combat/unit/Unit.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "combat/EnumNames.h"
#include "combat/FxManager.h"
#include "combat/Health.h"
#include "combat/Rounding.h"
#include "combat/ability/AbilityBase.h"
#include "combat/ability/AbilityDamageAction.h"
#include "combat/ability/AbilityEvents.h"
#include "combat/ability/AbilityThinkerModifier.h"
#include "combat/ability/CastDamageAbility.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/ability/CombatUnitFlags.h"
#include "combat/ability/StateDecorators.h"
#include "combat/ability/TargetSelectors.h"
#include "combat/ability/ThinkerChain.h"
#include "combat/ability/UnitCast.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/element/AttachMonitor.h"
#include "combat/element/Attachment.h"
#include "combat/element/Enchanting.h"
#include "combat/passive/PassiveSkillManager.h"
#include "combat/ports/AnimationActionController.h"
#include "combat/records/ShieldVo.h"
#include "combat/unit/DamageSizing.h"
#include "combat/unit/MergedHitTimers.h"
#include "config/FxConsts.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/core/ValueText.h"
#include "platform/scene/SceneObject.h"

namespace game {

using platform::ToText;

namespace {

std::string ClassName(const CombatUnitStateDecoratorBase& decorator) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(decorator).name(), nullptr, nullptr, &status);
    std::string name = platform::PlainTypeName(status == 0 ? demangled : typeid(decorator).name());
    // The demangler allocates with malloc, so its result is freed here, after the name has been
    // taken from it. On failure the pointer is null, which free accepts, and the raw type name is
    // used.
    std::free(demangled);
    return name;
}

// Every avatar unit of the combat model is a Unit; the sanitised build checks the cast.
Unit& AsUnit(ICombatUnit* unit) {
    return static_cast<Unit&>(CastTo<AvatarUnitBase>(unit));
}

FxStore* BuffFxStore() {
    return FxManager::Instance().FxConfig.buffFxStore.get();
}

AvatarUnitBase* UnitOf(const platform::Weak<AnimationActionController>& actor) {
    auto* controller = actor.Get();
    return controller ? controller->AvatarUnit : nullptr;
}

// Sets `decorator` to multiply the dealt damage by `multiplier`, making it on first use.
void ConfigMultiplier(std::shared_ptr<BuffDamageStateDecorator>& decorator, ICombatUnit* owner,
                      float multiplier) {
    // Reconfiguring the same object keeps the pointer by which RemoveStateDecorator finds it in
    // the list.
    if (decorator)
        decorator->Config(ValueModifierType::Mul, multiplier);
    else
        decorator = std::make_shared<BuffDamageStateDecorator>(owner, ValueModifierType::Mul, multiplier);
}

}  // namespace

Unit::Unit() : ReactionDamageThrottle(static_cast<platform::Component&>(*this)) {
    CombatTargetAssigner = std::make_shared<game::CombatTargetAssigner>();
}

Unit::~Unit() = default;

std::string Unit::Name() const {
    return gameObject() ? gameObject()->Name() : std::string();
}

void Unit::Awake() {
    InitInteractables();
    stateDecorators_.clear();
    // Emptied first, so that waking a second time does not list the same flag components twice.
    flags_.clear();
    for (const auto& component : gameObject()->Components())
        if (auto* flag = dynamic_cast<CombatUnitFlagBase*>(component.get())) flags_.push_back(flag);
    AnimationActionController = gameObject()->GetComponent<game::AnimationActionController>();
    attachMonitor = gameObject()->GetComponent<AttachMonitor>();
    enchanting = gameObject()->GetComponent<Enchanting>();
    // Made last because it is given the controller looked up above.
    PassiveSkillManager = std::make_shared<game::PassiveSkillManager>(AnimationActionController);
}

void Unit::OnDestroy() { timer.Remove(); }

void Unit::InitCombatUnit(std::shared_ptr<game::CombatUnitVo> record) {
    combatUnitVo_ = std::move(record);
    GAME_LOG("InitCombatUnit CombatUnitVo.MaxHealth: " + std::to_string(combatUnitVo_->MaxHealth()) +
             " CombatUnitVo.Health: " + std::to_string(combatUnitVo_->Health) +
             " Shield: " + (combatUnitVo_->ShieldVo ? combatUnitVo_->ShieldVo->ToString() : std::string()));
    Health->MaxValue = static_cast<float>(combatUnitVo_->MaxHealth());
    Health->SetCurValue(static_cast<float>(combatUnitVo_->Health));
    GAME_LOG("InitCombatUnit die: " + ToText(combatUnitVo_->Health <= 0));
    ResetCombatDelay();
    // Gives the enchantment's gauge this unit's own element, which DamageSizing then uses for an
    // attack whose gauge attaches to the target.
    if (enchanting) enchanting->data->elementalType = combatUnitVo_->ElementalType;
}

void Unit::InitDealDamageAbility() {
    auto built = CastDamageAbility::Build(this, "DealDamage", CombatTargetAssigner.get());
    attackDamageAbility = built.ability;
    attackDamageAction = built.action;
}

// Reaction damage has an ability and action of its own, so the hook set by CastDamage never
// replaces the one set by CastAttack.
void Unit::InitOtherDamageAbility() {
    auto built = CastDamageAbility::Build(this, "OtherDamage", CombatTargetAssigner.get());
    otherDamageAbility = built.ability;
    otherDamageAction = built.action;
}

// ---- Attacks -------------------------------------------------------------------------------

void Unit::CastAttack(ICombatUnit*) {
    // Null until InitDealDamageAbility has run; a HeroUnit runs it from CastDamageAbility. The
    // unit passed in is ignored, as the ability finds its own targets.
    if (!attackDamageAbility) return;
    attackDamageAction->ProcessDamageFunc = [this](ICombatUnit* caster, ICombatUnit* target,
                                                   const DamageInfoPtr& record) {
        return ProcessAttackDamage(caster, target, record);
    };
    attackDamageAbility->Cast();
}

bool Unit::ProcessAttackDamage(ICombatUnit* caster, ICombatUnit* target, const DamageInfoPtr& record) {
    return DamageSizing::ProcessAttackDamage(AsUnit(caster), AsUnit(target), record);
}

void Unit::SetReactionBaseMultipler(float multiplier, ElementalType elementalType) {
    // Element and multiplier belong together: DamageSizing takes the element of the attack's
    // record only while the multiplier is above 1.
    if (attackDamageAction) attackDamageAction->DamageInfo->ElementalType = elementalType;
    combatUnitVo_->AvatarBaseVo->ReactionBaseMultipler = multiplier;
}

void Unit::ResetReactionBaseMultipler() {
    // A multiplier of 1 is the resting state, in which the element of an attack comes from the
    // enchantment again.
    SetReactionBaseMultipler(1, ElementalType::Physical);
}

// ---- Reaction damage -----------------------------------------------------------------------

void Unit::CastDamage(ReactionType reactionType, DamageColor, ElementalType elementalType, float multiplier,
                      TargettedActionTargetType targetType) {
    if (!otherDamageAbility) return;
    IAbilityTargetSelector& selector = *otherDamageAction->TargetSelector;
    const auto& types = selector.TargetTypeList();
    // The selector is touched only when its list is not already exactly the wanted type, so a run
    // of reactions with the same target type leaves it alone.
    if (types.size() != 1 || types.front() != targetType) selector.SetTargetTypes({targetType});
    // The latest reaction's parameters size every hit of the run, as a hook set anew would.
    reactionHit_ = {reactionType, elementalType, multiplier};
    otherDamageAction->ProcessDamageFunc = [this](ICombatUnit* caster, ICombatUnit* target,
                                                  const DamageInfoPtr& record) {
        return DamageSizing::ProcessReactionDamage(AsUnit(caster), AsUnit(target), record,
                                                   reactionHit_.reaction, reactionHit_.element,
                                                   reactionHit_.multiplier);
    };
    otherDamageAbility->Cast();
}

// ---- Contracts -----------------------------------------------------------------------------

ICombatUnit& Unit::AddStateDecorator(const StateDecoratorPtr& decorator) {
    // Appended at the end, and DecorateSide walks from the front, so decorators act in the order
    // they were added.
    stateDecorators_.push_back(decorator);
    GAME_LOG("<color=green>" + ClassName(*decorator) + " added to " + Name() + "</color>");
    return *this;
}

ICombatUnit& Unit::RemoveStateDecorator(const StateDecoratorPtr& decorator) {
    auto it = std::find(stateDecorators_.begin(), stateDecorators_.end(), decorator);
    // Takes out one occurrence at most; a decorator that is not in the list is only logged.
    if (it != stateDecorators_.end()) stateDecorators_.erase(it);
    GAME_LOG("<color=red>" + ClassName(*decorator) + " removed from " + Name() + "</color>");
    return *this;
}

// The composite pass: every decorator of the list that works on that side and may decorate
// rewrites the record in turn. The list is walked in place, each decorator held while it runs, so
// one that changes the list cannot free itself or the walk's element under it.
template <typename Side>
DamageInfoPtr Unit::DecorateSide(const DamageInfoPtr& record, Side* (CombatUnitStateDecoratorBase::*side)()) {
    // The size is read again on each round, so a decorator added during the pass still takes part
    // in it.
    for (size_t i = 0; i < stateDecorators_.size(); ++i) {
        const StateDecoratorPtr decorator = stateDecorators_[i];
        if (Side* decorating = ((*decorator).*side)(); decorating && decorator->CanDecorate())
            decorating->Decorate(record);
    }
    return record;
}

DamageInfoPtr Unit::DecorateDealt(const DamageInfoPtr& record) {
    return DecorateSide(record, &CombatUnitStateDecoratorBase::AsDealDamageDecorator);
}

DamageInfoPtr Unit::DecorateTaken(const DamageInfoPtr& record) {
    return DecorateSide(record, &CombatUnitStateDecoratorBase::AsTakeDamageDecorator);
}

DamageInfoPtr Unit::DealDamage(const DamageInfoPtr& record, ICombatUnit*) {
    // The result can be dropped, because the decorators rewrite the record in place and the same
    // pointer comes back. The passives then scale the amount already decorated.
    DecorateDealt(record);
    record->Damage = PassiveSkillManager->AmplifyStampDamage(record->Damage);
    return record;
}

void Unit::DealtDamage(const DamageInfoPtr& record, ICombatUnit* target) {
    FireOnDealtDamage(record, target);
}

void Unit::SetHealth(float value) {
    Health->SetCurValue(Health->Clamp(value));
}

void Unit::FireMergedLater(const DamageInfoPtr& entry, ICombatUnit* source, bool defeated) {
    MergedHitTimers::Start({platform::Weak<Unit>(this), entry, source,
                            platform::Weak<platform::Component>(source ? source->Host() : nullptr), defeated});
}

void Unit::FireMergedHit(const MergedHitTimers::Hit& hit) {
    Unit* unit = hit.unit.Get();
    if (!unit) return;
    // The bare source pointer is used only while its host lives. A hit whose source has gone is
    // still fired, but credited to nobody and without the defeat passives.
    ICombatUnit* current = hit.sourceHost.Get() ? hit.source : nullptr;
    // Done before the event, so that listeners reading the entry see the same source as the one
    // passed to them.
    unit->SetEntrySource(*hit.entry, current);
    unit->FireOnTookDamage(hit.entry, current, hit.defeated);
    // Each merged hit has its own firing, but the entry is emptied by the first. Two hits of -10
    // and -5 waiting in one entry are reported as -15 and then as 0, the second still with its own
    // defeated flag.
    CleanupDamageCache(*hit.entry);
}

DamageInfoPtr Unit::TakeDamage(const DamageInfoPtr& incoming, ICombatUnit* source) {
    DamageInfoPtr record = DecorateTaken(incoming);
    record->AbsorbShield = 0;
    // Read before health changes, so that a defeat is reported by the hit that brings health down
    // to 0 and not by later hits on a unit already down.
    bool wasAlive = Health->CurValue() > 0;
    if (combatUnitVo_->CheckShieldEnabled()) {
        // The monitor's current attachment comes first; without one, an Attachment component on
        // the unit's own object is used, and there may be neither.
        Attachment* aura = attachMonitor ? attachMonitor->attachment.Get() : nullptr;
        if (!aura) aura = gameObject()->GetComponent<Attachment>();
        ShieldVo& shield = *combatUnitVo_->ShieldVo;
        float absorbed = 0;
        float rest = shield.AddShield(
            record->Damage, Attachment::ShieldElementFactor(shield, aura, record->ElementalType), absorbed);
        if (absorbed > 0) record->AbsorbShield = absorbed;
        if (rest != 0) {
            // The rest is what the shield did not take, negative like the damage: with health 100
            // and a rest of -20, health falls to 80. The record then carries -20, so the event
            // reports what got through.
            SetHealth(Health->CurValue() + rest);
            record->Damage = rest;
        }
    } else if (record->Damage != 0) {
        SetHealth(Health->CurValue() + record->Damage);
    }
    // A hit that changed neither health nor shield ends here: no event, and no entry in the merge
    // cache.
    if (record->Damage == 0 && record->AbsorbShield == 0) return record;
    // Must be set before the record reaches the cache, which finds its entry by element and
    // source.
    record->CombatUnit = source;
    bool defeated = wasAlive && Health->CurValue() <= 0;
    // Physical and critical hits are reported at once; the others wait in the cache for their
    // timer. Health has already changed in both cases.
    if (!CheckCacheEnabled(*record)) {
        FireOnTookDamage(record, source, defeated);
        return record;
    }
    // The cache adds to an entry of its own, a clone of the hit that opened it, so the record
    // returned to the caller still shows this hit alone.
    FireMergedLater(AddDamageCache(record), source, defeated);
    return record;
}

void Unit::Heal(float amount) {
    // An amount of 0 leaves health alone, yet the event below still fires. Listeners get the
    // amount asked for, not the change left after clamping.
    if (amount != 0) SetHealth(Health->CurValue() + amount);
    onHealthGained_.Invoke(amount);
    GAME_LOG("<color=green>" + Name() + " Healed: " + ToText(amount) +
             " Cur Health: " + ToText(Health->CurValue()) + "</color>");
}

void Unit::FireOnTookDamage(const DamageInfoPtr& record, ICombatUnit* source, bool defeated) {
    onTookDamage_.Invoke(record, source);
    if (!defeated) return;
    // The source may be null or something other than an avatar unit; then no defeat passive runs.
    if (AvatarUnitBase* dealer = source ? source->AsAvatarUnit() : nullptr)
        dealer->PassiveSkillManager->ProcessDefeatAmplify();
}

void Unit::FireOnDealtDamage(const DamageInfoPtr& record, ICombatUnit* target) {
    onDealtDamage_.Invoke(record, target);
    // The damage buff and the reaction multiplier last for one dealt hit. They are dropped after
    // the event, so its listeners still find them in force.
    if (IsBuffDamageTriggered) RemoveBuffDamageDecorator();
    ResetReactionBaseMultipler();
    // Damage is negative, hence the absolute value. With a suck of 0.25, a hit of -50 gives 12.5,
    // which rounds to 12, and a hit of -2 gives 0.5, which rounds to 0 and heals nothing.
    float heal = RoundHalfEven(std::fabs(record->Damage) * combatUnitVo_->Suck());
    if (heal > 0) Heal(heal);
    if (record->Damage != 0) PassiveSkillManager->ProcessAttackWhenDamagedAmplify();
}

// ---- Star buff, dizziness, start delay -------------------------------------------------------

void Unit::AddStarBuff(int costStar) {
    int stars = combatUnitVo_->CurrentStar();
    if (stars < costStar) {
        GAME_LOG("AddStarBuff, 星星不足。CurrentStar： " + std::to_string(stars) +
                 " costStar: " + std::to_string(costStar));
        return;
    }
    // Each star spent adds one whole multiple: two stars make the dealt damage three times as
    // large. With five stars held, three remain after the payment below.
    ConfigMultiplier(_starBuffDamageDecorator, this, static_cast<float>(costStar + 1));
    AddStateDecorator(_starBuffDamageDecorator);
    combatUnitVo_->SetCurrentStar(stars - costStar);
    CostStar = costStar;
    IsStarBuffTriggered = false;
}

bool Unit::IsStarBuffReady() const {
    return _starBuffDamageDecorator && _starBuffDamageDecorator->IsReady;
}

void Unit::RemoveStarBuff() {
    if (!_starBuffDamageDecorator) return;
    // Only taken off the list; the object stays in its member, so the next AddStarBuff
    // reconfigures it instead of making another.
    RemoveStateDecorator(_starBuffDamageDecorator);
    CostStar = 0;
}

void Unit::CompleteCombatDelay() {
    IsCombatDelayCompleted = true;
    IsCombatDelayWorking = false;
}

void Unit::ResetCombatDelay() {
    IsCombatDelayCompleted = false;
    IsCombatDelayWorking = false;
}

void Unit::AddBuffDamageDecorator(float multipleValue) {
    ConfigMultiplier(buffDamageStateDecorator, this, multipleValue);
    GAME_LOG("AddBuffDamageDecorator multipleValue: " + ToText(multipleValue));
    AddStateDecorator(buffDamageStateDecorator);
    // This flag makes the next FireOnDealtDamage remove the decorator, and lets
    // RemoveBuffDamageDecorator be called when there is nothing to remove.
    IsBuffDamageTriggered = true;
}

void Unit::RemoveBuffDamageDecorator() {
    if (!IsBuffDamageTriggered) return;
    platform::Log("RemoveBuffDamageDecorator");
    RemoveStateDecorator(buffDamageStateDecorator);
    IsBuffDamageTriggered = false;
}

// ---- Reaction effects and area effects -------------------------------------------------------

void Unit::PlayReactionFx(ReactionType reactionType) {
    int fxId = FxConsts::GetReactionFxId(reactionType);
    // One instance plays per effect id, so a repeat is ignored while the first is listed, also
    // when it comes from another reaction with the same id. An id of 0 or less plays nothing.
    if (fxId <= 0 || fxWorkingDict.contains(fxId)) return;
    FxStore* store = BuffFxStore();
    if (!store) return;
    fxWorkingDict[fxId] = store->PlayFx(fxId, gameObject());
}

void Unit::StopReactionFx(int instanceId) {
    if (FxStore* store = BuffFxStore()) store->StopFx(instanceId);
}

void Unit::CleanupReactionFx(ReactionType reactionType) {
    auto it = fxWorkingDict.find(FxConsts::GetReactionFxId(reactionType));
    if (it == fxWorkingDict.end()) return;
    int instanceId = it->second;
    // The instance id is copied out first, because erasing the entry invalidates the iterator.
    fxWorkingDict.erase(it);
    StopReactionFx(instanceId);
}

void Unit::CleanupReactionFxs() {
    auto playing = std::move(fxWorkingDict);
    // A moved-from map is valid but has unspecified contents, so it is cleared explicitly; the
    // effects are then stopped from the local map.
    fxWorkingDict.clear();
    for (const auto& [fxId, instanceId] : playing) StopReactionFx(instanceId);
}

void Unit::AddAOEAffect(ReactionType reactionType, game::AnimationActionController* caster,
                        game::AnimationActionController* directTarget,
                        const std::vector<game::AnimationActionController*>* targets) {
    auto affect = MakeRecycled<AOEAffect>();
    affect->Caster = AOEAffect::ActorHandle(caster);
    affect->DirectTarget = AOEAffect::ActorHandle(directTarget);
    affect->ReactionType = reactionType;
    // A null list and an empty one differ: with null, Targets stays unset and the effect plays on
    // the direct target, while an empty list plays it on nobody.
    if (targets) {
        affect->Targets.emplace();
        affect->Targets->reserve(targets->size());
        for (auto* target : *targets) affect->Targets->emplace_back(target);
    }
    AOEAffects.push_back(affect);
    if (affect->Targets) {
        for (const auto& target : *affect->Targets)
            if (AvatarUnitBase* unit = UnitOf(target)) unit->PlayReactionFx(reactionType);
    } else if (AvatarUnitBase* unit = UnitOf(affect->DirectTarget)) {
        unit->PlayReactionFx(reactionType);
    }
}

void Unit::RemoveAOEAffect(ReactionType reactionType) {
    GAME_LOG("RemoveAOEAffect reactionType: " + ReactionTypeName(reactionType));
    auto it =
        std::find_if(AOEAffects.begin(), AOEAffects.end(), [&](const std::shared_ptr<AOEAffect>& affect) {
            auto* direct = affect->DirectTarget.Get();
            // The null test comes first, so that a target already gone does not count as a match
            // for a unit without a controller.
            return direct && direct == AnimationActionController && affect->ReactionType == reactionType;
        });
    GAME_LOG("1 RemoveAOEAffect aoeAffect: " + (it == AOEAffects.end() ? std::string() : (*it)->ToString()));
    if (it == AOEAffects.end()) return;
    // Holds the effect past its removal from the list, as it is still read and cleaned up
    // afterwards.
    std::shared_ptr<AOEAffect> affect = *it;
    if (affect->Targets) {
        for (const auto& target : *affect->Targets)
            if (AvatarUnitBase* unit = UnitOf(target)) unit->CleanupReactionFx(reactionType);
    } else if (AvatarUnitBase* unit = UnitOf(affect->DirectTarget)) {
        GAME_LOG("2 RemoveAOEAffect reactionType: " + ReactionTypeName(reactionType));
        unit->CleanupReactionFx(reactionType);
    }
    AOEAffects.erase(std::find(AOEAffects.begin(), AOEAffects.end(), affect));
    affect->Cleanup();
}

void Unit::ProcessReactionAmplify(ReactionType reactionType) {
    // Null until Awake has run; a reaction before that amplifies nothing.
    if (PassiveSkillManager) PassiveSkillManager->ProcessReactionAmplify(reactionType);
}

// ---- Life cycle ------------------------------------------------------------------------------

void Unit::Cleanup() {
    GAME_LOG("Unit name: " + Name() + " Cleanup");
    // Moved out so that the walk runs over a list nothing else can change; the member is empty
    // from here on.
    auto affects = std::move(AOEAffects);
    AOEAffects.clear();
    for (size_t i = affects.size(); i-- > 0;) {
        AOEAffect& affect = *affects[i];
        bool centredHere =
            AnimationActionController && affect.DirectTarget.Get() == AnimationActionController;
        // The other targets lose their effect only when the reaction was centred on this unit.
        // Effects playing on this unit itself are stopped by CleanupReactionFxs below.
        if (centredHere && affect.Targets)
            for (const auto& target : *affect.Targets)
                if (AvatarUnitBase* unit = UnitOf(target)) unit->CleanupReactionFx(affect.ReactionType);
        affect.Cleanup();
    }
    CleanupReactionFxs();
    if (attachMonitor) attachMonitor->Cleanup();
    ResetThrottles();
    CleanupDamageCache();
}

void Unit::Rebirth() {
    combatUnitVo_->Rebirth();
    Health->MaxValue = static_cast<float>(combatUnitVo_->MaxHealth());
    // Filled from the maximum and not from the record's Health, so the unit comes back with a full
    // bar. The record is reborn first, and both values are read from it afterwards.
    Health->SetCurValue(static_cast<float>(combatUnitVo_->MaxHealth()));
}

// ---- Damage over time ------------------------------------------------------------------------

void Unit::InitDOTAbility() {
    _dotAbility = std::make_shared<AbilityBase>(this);
    ThinkerChain chain = ThinkerChain::Build(
        *_dotAbility, this, {"DealDamage", {TargettedActionTargetType::Target}, "DOT Thinker", 3.0f, 0.5f});
    // A selector has a single owner, so the thinker and the create action each get one. Both are
    // built over the same CombatTargetAssigner and therefore work from the same assignment.
    chain.thinker->TargetSelector = AssignedTargets();
    chain.create->TargetSelector = AssignedTargets();
    auto cast = std::make_shared<OnCastStartedAbilityEvent>(_dotAbility.get(), nullptr);
    cast->TriggerActionList.push_back(chain.create);
    _dotAbility->Events.push_back(cast);
}

void Unit::CastDOTAbility() {
    // Built anew on each cast; the unit lets go of the ability from the cast before.
    InitDOTAbility();
    _dotAbility->Cast();
}

std::unique_ptr<IAbilityTargetSelector> Unit::AssignedTargets() {
    // The selector is handed a bare pointer to the assigner, which this unit keeps alive, so it
    // must not be used after the unit has gone.
    auto selector = std::make_unique<AssignTargetSelector>(this, CombatTargetAssigner.get());
    selector->SetTargetTypes({TargettedActionTargetType::Target});
    return selector;
}

}  // namespace game
