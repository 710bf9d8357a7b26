/*
 * Casts abilities between a hero and two monsters and checks the effect on health, events and
 * logs. A cast raises the ability's start event, which runs its list of actions; an action asks
 * its selector for targets, filters them by its conditions, lets a hook alter the damage record
 * and then applies it. The fixture wires one such chain, and tests steer it through the assigner's
 * target list, the hook and the conditions. Other events, such as dealt damage, taken damage and
 * contact, start further actions in the same way, and thinkers repeat work as frames pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "combat/Health.h"
#include "combat/ability/AbilityBase.h"
#include "combat/ability/AbilityDamageAction.h"
#include "combat/ability/AbilityEvents.h"
#include "combat/ability/AbilityThinkerModifier.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/ability/Conditions.h"
#include "combat/ability/Interactable.h"
#include "combat/ability/TargetSelectors.h"
#include "combat/unit/Unit.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "support/BattleHarness.h"
#include "support/TestActor.h"

using namespace game;
using test::BattleHarness;

namespace {

// A combatant that offers only the base contract.
class BareCombatant : public platform::Component, public ICombatUnit {
public:
    // Implements ICombatUnit and nothing richer, so code that casts a combatant to a fuller unit
    // type fails on it. The bad_cast test depends on that; keep further unit interfaces off this
    // class.
    platform::Component* Host() override { return this; }
    CombatEvent<float>& OnSpentStamina() override { return stamina; }
    std::vector<StateDecoratorPtr>& StateDecorators() override { return decorators; }
    const std::vector<CombatUnitFlagBase*>& Flags() const override { return flags; }
    ICombatUnit& AddStateDecorator(const StateDecoratorPtr&) override { return *this; }
    ICombatUnit& RemoveStateDecorator(const StateDecoratorPtr&) override { return *this; }

    CombatEvent<float> stamina;
    std::vector<StateDecoratorPtr> decorators;
    std::vector<CombatUnitFlagBase*> flags;
};

// Fails for exactly one combatant and passes the others, which lets a test drop a chosen target.
class RejectCondition : public EventConditionBase {
public:
    RejectCondition(ICombatUnit* rejected) : EventConditionBase(nullptr), rejected_(rejected) {}
    bool IsSatisfied(ICombatUnit* target) override { return target != rejected_; }

private:
    ICombatUnit* rejected_;
};

// A damage ability of the attacker over its assigner's targets, with a hook that writes `damage`
// and records whom it saw; hit records are collected from both sides.
class AbilityFrameworkTest : public test::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        attacker = &battle->AddHero(test::HeroLevelRow(1, 1), 0);
        first = &battle->AddMonster(test::MonsterRow(10, 10), test::MonsterLevelRow(10, 1), 0);
        second = &battle->AddMonster(test::MonsterRow(11, 11), test::MonsterLevelRow(11, 1), 1);
        ability = std::make_shared<AbilityBase>(attacker->unit);
        // Damage is a signed change of health: -10 takes ten points away.
        action = std::make_shared<AbilityDamageAction>(
            "Test", attacker->unit,
            std::make_shared<DamageInfo>(DamageType::Physical, -10, DamageColor::Yellow));
        auto selector = std::make_unique<AssignTargetSelector>(attacker->unit,
                                                               attacker->unit->CombatTargetAssigner.get());
        selector->SetTargetTypes({TargettedActionTargetType::Target});
        action->TargetSelector = std::move(selector);
        event = std::make_shared<OnCastStartedAbilityEvent>(ability.get(), nullptr);
        // The action is appended after the event is built and still runs on a cast, so the list is
        // read when the event fires.
        event->TriggerActionList.push_back(action);
        // Copies the number out, because the action reuses one record and a kept pointer would
        // show later values.
        attacker->unit->OnDealtDamage().Add(
            [this](const DamageInfoPtr& r, ICombatUnit*) { dealt.push_back(r->Damage); });
    }
    // Replaces the whole list; earlier targets do not stay.
    void Assign(std::vector<ICombatUnit*> targets) {
        attacker->unit->CombatTargetAssigner->Targets = std::move(targets);
    }

    BattleHarness::Combatant* attacker = nullptr;
    BattleHarness::Combatant* first = nullptr;
    BattleHarness::Combatant* second = nullptr;
    std::shared_ptr<AbilityBase> ability;
    std::shared_ptr<AbilityDamageAction> action;
    std::shared_ptr<OnCastStartedAbilityEvent> event;
    std::vector<float> dealt;
};

}  // namespace

TEST_F(AbilityFrameworkTest, CastWithoutTargetsLogsTwoZeroCountsAndDoesNothing) {
    int started = 0;
    action->OnActionStarted.Add([&](AbilityActionBase*) { ++started; });
    platform::LogCapture capture;
    ability->Cast();
    // The log texts are matched literally, so changing their wording breaks this test.
    EXPECT_TRUE(capture.Contains("CheckAndInvoke TargetUnits.Count: 0 Conditions: 0"));
    EXPECT_TRUE(capture.Contains("after CheckAndInvoke TargetUnits.Count: 0"));
    EXPECT_EQ(started, 0);
    EXPECT_EQ(first->health->CurValue(), 1000);
}

TEST_F(AbilityFrameworkTest, TargetsAreHitInOrderWithTheOneReusedRecord) {
    Assign({first->unit, second->unit});
    std::vector<ICombatUnit*> seen;
    std::vector<float> startDamage;
    action->ProcessDamageFunc = [&](ICombatUnit*, ICombatUnit* target, const DamageInfoPtr& record) {
        seen.push_back(target);
        startDamage.push_back(record->Damage);
        // The change carries over to the next target, since both share the record: -10 becomes -15
        // for the first, which then starts the second at -15 and makes it -20. Health ends at 985
        // and 980.
        record->Damage -= 5;
        return true;
    };
    int ended = 0;
    action->OnActionEnded.Add([&](AbilityActionBase*) { ++ended; });
    ability->Cast();
    EXPECT_EQ(seen, (std::vector<ICombatUnit*>{first->unit, second->unit}));
    EXPECT_EQ(startDamage, (std::vector<float>{-10, -15}));
    EXPECT_EQ(first->health->CurValue(), 985);
    EXPECT_EQ(second->health->CurValue(), 980);
    EXPECT_EQ(dealt, (std::vector<float>{-15, -20}));
    // One cast over two targets ends twice, so this event counts targets and not casts.
    EXPECT_EQ(ended, 2);
}

TEST_F(AbilityFrameworkTest, HookRefusalAndFailingConditionSkipOnlyThatTarget) {
    Assign({first->unit, second->unit});
    action->ProcessDamageFunc = [&](ICombatUnit*, ICombatUnit* target, const DamageInfoPtr&) {
        // Returning false refuses the hit for this target alone; the loop goes on to the next.
        return target != first->unit;
    };
    ability->Cast();
    EXPECT_EQ(first->health->CurValue(), 1000);
    EXPECT_EQ(second->health->CurValue(), 990);

    // Cleared so that the condition is the sole filter in the second cast; the hook would still
    // refuse the first monster.
    action->ProcessDamageFunc = nullptr;
    action->Conditions.push_back(std::make_shared<RejectCondition>(second->unit));
    ability->Cast();
    EXPECT_EQ(first->health->CurValue(), 990);
    EXPECT_EQ(second->health->CurValue(), 990);
    // A target rejected by a condition is also gone from the action's target list, and the second
    // monster's 990 is left over from the first cast.
    EXPECT_EQ(*action->TargetUnits, CombatUnitList{first->unit});
}

TEST_F(AbilityFrameworkTest, ZeroDamageAfterTakeDamageGivesNoDealtCall) {
    Assign({first->unit});
    action->ProcessDamageFunc = [](ICombatUnit*, ICombatUnit*, const DamageInfoPtr& record) {
        // The hook still returns true, so the hit is not refused; it is the zero in the record
        // that keeps the dealt event silent.
        record->Damage = 0;
        return true;
    };
    ability->Cast();
    EXPECT_TRUE(dealt.empty());
}

TEST_F(AbilityFrameworkTest, ContractViolationsRaiseBadCast) {
    auto* bare = NewObject("bare")->AddComponent<BareCombatant>();
    // A bare combatant fails as the target here and as the caster below, so both sides of a hit
    // need the fuller unit type.
    Assign({bare});
    EXPECT_THROW(ability->Cast(), std::bad_cast);

    AbilityDamageAction bareCaster("Bare", bare, std::make_shared<DamageInfo>());
    EXPECT_THROW(bareCaster.DealDamageToTarget(first->unit), std::bad_cast);
}

TEST_F(AbilityFrameworkTest, UnbindEmptiesTheActionListAndStopsTriggering) {
    Assign({first->unit});
    // Unbinding does two things: it detaches the event from the ability and drops its actions.
    event->Unbind();
    EXPECT_TRUE(event->TriggerActionList.empty());
    ability->Cast();
    EXPECT_EQ(first->health->CurValue(), 1000);
}

TEST_F(AbilityFrameworkTest, DealtDamageEventFiresOnceThenHasNoActions) {
    Assign({first->unit});
    auto heal = std::make_shared<AbilityHealAction>("Heal", attacker->unit, 3);
    heal->TargetSelector = std::make_unique<CasterTargetSelector>(attacker->unit, heal.get());
    auto once = std::make_shared<OnDealtDamageAbilityEvent>(attacker->unit, nullptr);
    once->TriggerActionList.push_back(heal);
    // Lowered first so that a heal has room to show. Two casts would give 506 if the event fired
    // each time; 503 proves a single heal.
    attacker->health->SetCurValue(500);
    ability->Cast();
    ability->Cast();
    EXPECT_EQ(attacker->health->CurValue(), 503);
    EXPECT_TRUE(once->TriggerActionList.empty());
}

TEST_F(AbilityFrameworkTest, TakeDamageEventKnowsWhoDealtTheHit) {
    Assign({first->unit});
    auto strikeBack = std::make_shared<AbilityDamageAction>(
        "Back", first->unit, std::make_shared<DamageInfo>(DamageType::Physical, -7, DamageColor::Yellow));
    auto onHit = std::make_shared<OnTakeDamageAbilityEvent>(first->unit, nullptr);
    // Takes its target from the event that started the action, here the one who dealt the hit, so
    // nothing has to be assigned to the struck monster.
    strikeBack->TargetSelector = std::make_unique<ActionEventTargetSelector>(first->unit, strikeBack.get());
    onHit->TriggerActionList.push_back(strikeBack);
    ability->Cast();
    EXPECT_EQ(onHit->Other(), attacker->unit);
    EXPECT_EQ(attacker->health->CurValue(), 993);
}

TEST_F(AbilityFrameworkTest, ContactEventOverAnOccupiedColliderTriggersOncePerOccupant) {
    auto* area = NewObject("area");
    auto* own = area->AddComponent<Interactable>();
    own->ParentCombatUnit = attacker->unit;
    auto* collider = area->AddComponent<InteractableCollider>();
    collider->ParentInteractable = own;
    // The collider finds a combatant through the Interactable on the entering object, so each
    // object needs one that points at its unit.
    for (auto* c : {first, second, attacker})
        c->object->AddComponent<Interactable>()->ParentCombatUnit = c->unit;
    collider->OnTriggerEnter2D(first->object);
    collider->OnTriggerEnter2D(second->object);
    collider->OnTriggerEnter2D(attacker->object);   // its own combatant is not listed
    collider->OnTriggerEnter2D(NewObject("rock"));  // no interactable: ignored
    EXPECT_EQ(*collider->Targets, (CombatUnitList{first->unit, second->unit}));

    auto hit = std::make_shared<AbilityDamageAction>(
        "Area", attacker->unit, std::make_shared<DamageInfo>(DamageType::Physical, -1, DamageColor::Yellow));
    auto selector = std::make_unique<ColliderBasedTargetSelector>(attacker->unit, collider);
    selector->SetTargetTypes({TargettedActionTargetType::Target});
    hit->TargetSelector = std::move(selector);
    // Declared before the contact event that points to it, so it is destroyed after that event.
    AbilityBase areaAbility(attacker->unit);
    int runs = 0;
    hit->OnActionStarted.Add([&](AbilityActionBase*) { ++runs; });
    OnContactEnterAbilityEvent contact(collider, &areaAbility, nullptr);
    EXPECT_EQ(runs, 0);  // bound before its actions were appended
    // The constructor has already bound the event. Unbinding empties the action list, so the
    // action can only be appended after this call.
    contact.Unbind();
    contact.TriggerActionList.push_back(hit);
    contact.Bind();  // binding over two occupants triggers twice at once
    // One trigger per occupant, and each trigger hits everyone in the collider: the first monster
    // takes 1 twice and ends at 998.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(first->health->CurValue(), 998);

    collider->OnTriggerExit2D(first->object);
    EXPECT_EQ(*collider->Targets, CombatUnitList{second->unit});
    // Reporting the ability as executed ends the contact event, which shows in its emptied action
    // list.
    areaAbility.FireOnAbilityExecuted();
    EXPECT_TRUE(contact.TriggerActionList.empty());
}

TEST_F(AbilityFrameworkTest, ThinkerThinksAtOnceThenEveryIntervalUntilTheDurationIsSpent) {
    struct Case {
        float duration, interval;
        int thinks;
    };
    // The first think comes at time 0 and none at the end: 3 s at 0.5 s gives thinks at 0, 0.5, 1,
    // 1.5, 2 and 2.5, six in all. A duration of 0 does not even give the immediate one.
    for (const Case& c : {Case{3, 0.5f, 6}, Case{5, 1, 5}, Case{0, 0.5f, 0}}) {
        auto thinker = std::make_shared<AbilityThinkerModifier>("T", attacker->unit, c.duration, c.interval);
        int thinks = 0;
        thinker->OnThink.Add([&] { ++thinks; });
        thinker->StartThinkProgress();
        // Ten seconds, twice the longest duration, so extra thinks would be counted.
        Frames(40, 0.25f);
        EXPECT_EQ(thinks, c.thinks) << c.duration;
        EXPECT_FALSE(thinker->IsThinking());
    }
}

TEST_F(AbilityFrameworkTest, ThinkerRestartKeepsOneRoutineAndStopEndsIt) {
    auto thinker = std::make_shared<AbilityThinkerModifier>("T", attacker->unit, 3, 0.5f);
    int thinks = 0;
    thinker->OnThink.Add([&] { ++thinks; });
    thinker->StartThinkProgress();
    thinker->StartThinkProgress();
    // Each start thinks at once, hence two; the restart replaces the first routine, so the next
    // interval adds one and not two.
    EXPECT_EQ(thinks, 2);
    Frame(0.5f);
    EXPECT_EQ(thinks, 3);  // one routine thinks, not two
    thinker->StopThinkProgress();
    Frames(10, 0.5f);
    EXPECT_EQ(thinks, 3);
}

TEST_F(AbilityFrameworkTest, DamageOverTimeHitsTheAssignedTargetAtEveryThink) {
    // The target is assigned before the cast, because the first think hits during the cast itself.
    battle->Target(*attacker, *first);
    attacker->unit->CastDOTAbility();
    EXPECT_EQ(first->health->CurValue(), 990);
    Frames(12, 0.5f);
    // The hit at the cast is one of the six, so 1000 - 6 * 10 = 940 and the later frames add five.
    EXPECT_EQ(first->health->CurValue(), 940);  // 6 thinks of 10
}
