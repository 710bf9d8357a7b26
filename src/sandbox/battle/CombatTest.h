#pragma once
#include <memory>

#include "battle/command/CombatBoost.h"
#include "framework/core/OwnedTimers.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace game {

class HeroUnit;
class MonsterUnit;

// A development scene's fight driver: its own command processor, two units that target each
// other, key 1 for the hero unit's damage ability, and the primary button for a hero attack
// followed half a second later (real time) by the monster's star command and, a second after
// that, its attack.
class CombatTest : public platform::Component {
public:
    std::unique_ptr<CombatBoost> combatBoost;
    platform::Weak<HeroUnit> unit1;
    platform::Weak<MonsterUnit> unit2;

    static constexpr float StarDelaySeconds = 0.5f;
    static constexpr int StarToAttackMilliseconds = 1000;

    void Start() override;
    void Update() override;
    platform::Task<void> StarAndAttack();

private:
    OwnedTimers timers_;
};

}  // namespace game
