/*
 * Turns 2D contacts into a list of touching combatants; the list changes before the event fires,
 * so listeners see the new state.
 */
#include "combat/ability/Interactable.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace game {

ICombatUnit* InteractableCollider::Contact(platform::SceneObject* other) const {
    auto* interactable = other ? other->GetComponent<Interactable>() : nullptr;
    if (!interactable) return nullptr;
    // Without a parent the own side is null, which also filters out contacts that have no
    // combatant.
    ICombatUnit* own = ParentInteractable ? ParentInteractable->ParentCombatUnit : nullptr;
    if (interactable->ParentCombatUnit == own) return nullptr;
    return interactable->ParentCombatUnit;
}

void InteractableCollider::OnTriggerEnter2D(platform::SceneObject* other) {
    ICombatUnit* unit = Contact(other);
    if (!unit) return;
    Targets->push_back(unit);
    OnTargetEntered.Invoke(unit);
}

void InteractableCollider::OnTriggerExit2D(platform::SceneObject* other) {
    ICombatUnit* unit = Contact(other);
    if (!unit) return;
    // A combatant entering through two objects is listed twice, so each exit removes just one
    // entry.
    auto it = std::find(Targets->begin(), Targets->end(), unit);
    if (it != Targets->end()) Targets->erase(it);
    OnTargetExited.Invoke(unit);
}

}  // namespace game
