#pragma once
#include <memory>
#include <vector>

#include "combat/unit/Unit.h"

namespace game {

class AbilityBase;
class Interactable;

// The target unit of the development scenes. Its poison answers every hit it takes: the source of
// the hit is poisoned for 5 s, hit at once and then every second; a later hit restarts the poison
// for the new source.
class Unit2 : public Unit {
public:
    // The unit's interactable; when no scene data links one, the first interactable on the unit's
    // object or below it.
    Interactable* Damagable = nullptr;
    std::shared_ptr<AbilityBase> _poisonAbility;

    static constexpr float PoisonDuration = 5;
    static constexpr float PoisonThinkInterval = 1;

    void InitInteractables() override;
    // One more poison ability bound to the unit's took-damage callback.
    void InitPoisonAbility();
    void CastPoisonAbility();

private:
    // Every poison built stays bound after a later one replaces it.
    std::vector<std::shared_ptr<AbilityBase>> builtAbilities_;
};

}  // namespace game
