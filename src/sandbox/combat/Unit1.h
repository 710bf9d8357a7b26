#pragma once
#include <memory>
#include <vector>

#include "combat/unit/Unit.h"

namespace game {

class AbilityBase;
class Interactable;
class InteractableCollider;

// The attacking unit of the development scenes. Its hits go through the trigger area of its damage
// dealer: the damage ability hits whoever is in the area each time a unit enters it, the
// damage-over-time ability hits the units in the area at the cast six times in 3 s.
class Unit1 : public Unit {
public:
    // The unit's interactable with its trigger area; when no scene data links one, the first
    // interactable on the unit's object or below it.
    Interactable* DamageAbilityDamageDealer = nullptr;
    std::shared_ptr<AbilityBase> _damageAbility;

    static constexpr float DotDuration = 3;
    static constexpr float DotThinkInterval = 0.5f;

    // Links the damage dealer to this unit and its trigger area to the area's 2D contacts.
    void InitInteractables() override;
    // One more damage ability, bound to the area: it hits at once every unit already there, once
    // per occupant, and then on every entry. Earlier ones stay bound.
    void InitDealDamageAbility();
    void CastDamageAbility() override;
    void InitDOTAbility();
    void CastDOTAbility();

private:
    InteractableCollider* Area() const;

    // Every ability built stays bound (and its thinker thinking) after a later one replaces it.
    std::vector<std::shared_ptr<AbilityBase>> builtAbilities_;
};

}  // namespace game
