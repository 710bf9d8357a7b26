/*
 * Drives a two-unit fight by hand: Start makes each unit the other's target, and Update turns
 * input into abilities and queued commands. A click queues the hero's attack at once and sets a
 * timer for StarAndAttack, which queues the monster's two commands with a wait between them. The
 * units are held weakly and looked up again before each use.
 */
#include "sandbox/battle/CombatTest.h"

#include "battle/actor/ActorController.h"
#include "battle/command/AttackAction.h"
#include "battle/command/StarAction.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/unit/HeroUnit.h"
#include "combat/unit/MonsterUnit.h"
#include "platform/async/Scheduler.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

// The command gets the unit's own target assigner, the one Start filled, so the attack needs no
// target of its own.
std::shared_ptr<AttackAction> AttackOf(Unit& unit) {
    auto command = std::make_shared<AttackAction>("AttackAction");
    command->Caster = platform::Weak<ActorController>(unit.gameObject()->GetComponent<ActorController>());
    command->CombatTargetAssigner = unit.CombatTargetAssigner;
    return command;
}

}  // namespace

// The command processor is created before the units are checked, because Update uses it even when
// a unit is missing.
void CombatTest::Start() {
    combatBoost = std::make_unique<CombatBoost>();
    combatBoost->Startup();
    HeroUnit* hero = unit1.Get();
    MonsterUnit* monster = unit2.Get();
    if (!hero || !monster) return;
    hero->CombatTargetAssigner->Targets.push_back(monster);
    monster->CombatTargetAssigner->Targets.push_back(hero);
}

void CombatTest::Update() {
    combatBoost->Update();
    if (platform::Input::GetKeyDown(platform::KeyCode::Alpha1))
        if (HeroUnit* hero = unit1.Get()) hero->CastDamageAbility();
    // Both units must exist before the click counts, since AttackOf takes a reference to the hero.
    if (!platform::Input::GetMouseButtonDown(platform::Input::PrimaryButton) || !unit1 || !unit2) return;
    CommandManager::AddCommand(AttackOf(*unit1.Get()));
    // Each click starts its own timer, so quick clicks overlap. The monster's attack is queued
    // about 0.5 + 1 = 1.5 s after its click.
    timers_.After(StarDelaySeconds, [this] { StarAndAttack().Forget(); });
}

platform::Task<void> CombatTest::StarAndAttack() {
    const platform::Weak<MonsterUnit> target = unit2;  // the driver may be gone after the wait
    MonsterUnit* monster = target.Get();
    if (!monster) co_return;
    auto star = std::make_shared<StarAction>("StarAction");
    star->Caster = platform::Weak<ActorController>(monster->gameObject()->GetComponent<ActorController>());
    star->PostDelayTime = 2;
    CommandManager::AddCommand(star);
    co_await platform::Delay(StarToAttackMilliseconds);
    // Only the local handle is used after the wait, and the monster is looked up again because it
    // may have gone meanwhile.
    if (MonsterUnit* still = target.Get()) CommandManager::AddCommand(AttackOf(*still));
}

}  // namespace game
