#pragma once
#include <vector>

#include "combat/ability/ICombatUnit.h"
#include "platform/scene/Component.h"

namespace platform {
class SceneObject;
}

namespace game {

class InteractableCollider;

enum class InteractableTypeEnum : int { None = 0, DamageDealer = 1, Damagable = 2 };

// Marks a scene object as belonging to a combatant for contact tests.
class Interactable : public platform::Component {
public:
    ICombatUnit* ParentCombatUnit = nullptr;
    game::InteractableCollider* InteractableCollider = nullptr;
    std::vector<InteractableTypeEnum> InteractableTypes;

    void InitInteractable(ICombatUnit* parent) { ParentCombatUnit = parent; }
};

// A trigger area that lists the combatants touching it. The 2D contact hooks are called by the
// physics stand-in (or a test) when another collider's object enters or leaves.
class InteractableCollider : public platform::Component {
public:
    Interactable* ParentInteractable = nullptr;
    CombatUnitListPtr Targets = std::make_shared<CombatUnitList>();
    CombatEvent<ICombatUnit*> OnTargetEntered;
    CombatEvent<ICombatUnit*> OnTargetExited;

    void OnTriggerEnter2D(platform::SceneObject* other);
    void OnTriggerExit2D(platform::SceneObject* other);
    void FireOnTargetEntered(ICombatUnit* unit) { OnTargetEntered.Invoke(unit); }
    void FireOnTargetExited(ICombatUnit* unit) { OnTargetExited.Invoke(unit); }

private:
    // The other object's combatant, or nullptr when the contact is ignored.
    ICombatUnit* Contact(platform::SceneObject* other) const;
};

}  // namespace game
