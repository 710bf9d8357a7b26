/*
 * Builds the unit's two area abilities and casts them. InitInteractables has to run first: it
 * finds the damage dealer whose trigger area both abilities select from, and passes the 2D
 * collider's contacts to that area. Each cast builds a new ability, stores it in builtAbilities_
 * and then casts it. The damage ability reacts to contacts with the area, while the
 * damage-over-time ability starts its thinker from the cast event.
 */
#include "sandbox/combat/Unit1.h"

#include "combat/ability/AbilityBase.h"
#include "combat/ability/AbilityDamageAction.h"
#include "combat/ability/AbilityEvents.h"
#include "combat/ability/AbilityThinkerModifier.h"
#include "combat/ability/CastDamageAbility.h"
#include "combat/ability/Interactable.h"
#include "combat/ability/TargetSelectors.h"
#include "combat/ability/ThinkerChain.h"
#include "platform/input/Collider2D.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

// A new selector for each action, because the action becomes its sole owner.
std::unique_ptr<ColliderBasedTargetSelector> InArea(ICombatUnit* caster, InteractableCollider* area) {
    auto selector = std::make_unique<ColliderBasedTargetSelector>(caster, area);
    selector->SetTargetTypes({TargettedActionTargetType::Target});
    return selector;
}

// The area hears the contacts of the 2D collider on its own object.
void ListenToContacts(InteractableCollider& area) {
    auto* collider = area.gameObject()->GetComponent<platform::Collider2D>();
    if (!collider) return;
    // The collider keeps these callbacks, so they hold the area weakly and do nothing once it is
    // gone.
    platform::Weak<InteractableCollider> handle(&area);
    collider->OnTriggerEnter([handle](platform::Collider2D& other) {
        if (auto* listener = handle.Get()) listener->OnTriggerEnter2D(other.gameObject());
    });
    collider->OnTriggerExit([handle](platform::Collider2D& other) {
        if (auto* listener = handle.Get()) listener->OnTriggerExit2D(other.gameObject());
    });
}

}  // namespace

// A dealer already linked is kept; only a missing one is searched for. Without any, Area() stays
// null and no contacts are heard.
void Unit1::InitInteractables() {
    if (!DamageAbilityDamageDealer)
        DamageAbilityDamageDealer = gameObject()->GetComponentInChildren<Interactable>(true);
    if (!DamageAbilityDamageDealer) return;
    DamageAbilityDamageDealer->ParentCombatUnit = this;
    if (InteractableCollider* area = Area()) ListenToContacts(*area);
}

InteractableCollider* Unit1::Area() const {
    return DamageAbilityDamageDealer ? DamageAbilityDamageDealer->InteractableCollider : nullptr;
}

void Unit1::InitDealDamageAbility() {
    // The shared pointer goes into the list and the member alike, so the ability lives on when a
    // later cast overwrites the member.
    _damageAbility = builtAbilities_.emplace_back(std::make_shared<AbilityBase>(this));
    auto damage =
        std::make_shared<AbilityDamageAction>("DealDamage", this, CastDamageAbility::NewDamageRecord());
    damage->TargetSelector = InArea(this, Area());
    // The event receives plain pointers to the ability and the action. Listing the action in
    // TriggerActionList keeps it alive beyond this method, as builtAbilities_ does for the
    // ability.
    auto contact = std::make_shared<OnContactEnterAbilityEvent>(Area(), _damageAbility.get(), damage.get());
    contact->TriggerActionList.push_back(damage);
    _damageAbility->Events.push_back(contact);
    // Binding ran before the action was listed; the units already in the area are hit now.
    contact->CheckInitialTriggger();
}

void Unit1::CastDamageAbility() {
    InitDealDamageAbility();
    _damageAbility->Cast();
}

// The thinker runs for 3 s at 0.5 s intervals, 3 / 0.5 = 6 hits. The ability must be complete
// before Cast, because the cast-started event is what triggers the chain.
void Unit1::InitDOTAbility() {
    _dotAbility = builtAbilities_.emplace_back(std::make_shared<AbilityBase>(this));
    ThinkerChain chain = ThinkerChain::Build(
        *_dotAbility, this,
        {"DealDamage", {TargettedActionTargetType::Target}, "DOT Thinker", DotDuration, DotThinkInterval});
    // The create action and the thinker each get a selector on the same area, replacing whatever
    // they held after Build.
    chain.thinker->TargetSelector = InArea(this, Area());
    chain.create->TargetSelector = InArea(this, Area());
    auto cast = std::make_shared<OnCastStartedAbilityEvent>(_dotAbility.get(), nullptr);
    cast->TriggerActionList.push_back(chain.create);
    _dotAbility->Events.push_back(cast);
}

void Unit1::CastDOTAbility() {
    InitDOTAbility();
    _dotAbility->Cast();
}

}  // namespace game
