/*
 * Offers elemental gauges to one of two gates by hand. The flag attackA selects the side that is
 * hit; StartAttack takes the gauge from the other side's object, while the skill casts take it
 * from a linked skill. Both paths run TryInitial first, so the gates have their configuration
 * before the first gauge arrives.
 */
#include "sandbox/combat/ReactionTest.h"

#include <string>

#include "combat/element/AttachMonitor.h"
#include "combat/element/Enchanting.h"
#include "combat/gauge/ElementalConfig.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace game {

// The flag is set first and never cleared here, so a gate linked after the first call isn't given
// the configuration. One that was set beforehand is kept instead of searched for.
void ReactionTest::TryInitial() {
    if (hasInit) return;
    hasInit = true;
    if (!elementalConfig) elementalConfig = platform::Weak<ElementalConfig>(ElementalConfig::Find());
    for (const auto& role : {roleA, roleB})
        if (AttachMonitor* gate = role.Get()) gate->SetElementalConfig(elementalConfig.Get());
}

AttachMonitor* ReactionTest::Attacked() const {
    return (attackA ? roleA : roleB).Get();
}

void ReactionTest::StartAttack() {
    TryInitial();
    // A reference, so the increment reaches the member of the side being hit. The hit is counted
    // and logged even when a gate is missing and nothing is offered.
    int& count = attackA ? attackCountA : attackCountB;
    ++count;
    GAME_LOG(std::string(attackA ? "攻击A" : "攻击B") + " attackCount: " + std::to_string(count));
    AttachMonitor* attacked = Attacked();
    AttachMonitor* attacker = (attackA ? roleB : roleA).Get();
    if (!attacked || !attacker) return;
    if (auto* enchanting = attacker->gameObject()->GetComponent<Enchanting>())
        attacked->BeAttach(enchanting->data, nullptr, false);
}

// Unlike StartAttack, this needs no attacker and leaves the counters alone. The cast is logged
// even if the skill or the gate is missing.
void ReactionTest::CastSkill(const platform::Weak<Enchanting>& skill, const char* name) {
    TryInitial();
    GAME_LOG(std::string(name) + (attackA ? " 攻击A" : " 攻击B"));
    AttachMonitor* attacked = Attacked();
    if (attacked && skill) attacked->BeAttach(skill->data, nullptr, false);
}

void ReactionTest::CastSkill1() {
    CastSkill(Skill1, "技能1");
}

void ReactionTest::CastSkill2() {
    CastSkill(Skill2, "技能2");
}

// hasInit stays set, so the next attack goes on with the configuration already handed out.
void ReactionTest::Cleanup() {
    for (const auto& role : {roleA, roleB})
        if (AttachMonitor* gate = role.Get()) gate->Cleanup();
    attackCountA = 0;
    attackCountB = 0;
}

}  // namespace game
