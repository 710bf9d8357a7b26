/*
 * Drives a caster and a target through simulated key presses, collider contacts and short frames,
 * then checks health and active decorators. Keys act through the tester during the frame that
 * Press steps, while Collider2D::Enter and Exit reach the units immediately, with no frame in
 * between. The order of the two therefore matters: a key pressed before Enter binds an ability
 * that waits for the contact, and one pressed after it finds the target already in the area. Timed
 * effects advance through Step, 0.1 s at a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/Health.h"
#include "combat/ability/Interactable.h"
#include "combat/ability/StateDecorators.h"
#include "combat/attr/CombatUnitVo.h"
#include "sandbox/combat/AbilityTester.h"
#include "sandbox/combat/Unit1.h"
#include "sandbox/combat/Unit2.h"
#include "framework/core/TimerManager.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "support/CombatFixture.h"

namespace game::test {
namespace {

using platform::Collider2D;
using platform::Input;
using platform::KeyCode;

// A development scene: the caster with its damage-dealer area, the target with its body, both of
// 1000 health, and the tester on its own object.
class SandboxTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        caster = SandboxUnit<Unit1>("unit1", area);
        target = SandboxUnit<Unit2>("unit2", body);
        tester = NewObject("tester")->AddComponent<AbilityTester>();
        tester->CasterUnit = caster;
        tester->TargetUnit = target;
        // Damage is recorded signed, so a loss of ten health arrives as -10. The handler captures
        // the fixture, which must therefore outlive the last hit on the target.
        target->OnTookDamage().Add([this](const DamageInfoPtr& record, ICombatUnit*) {
            taken.push_back({record->Damage, record->DamageColor});
        });
    }

    // Builds a unit with its collider, interactable and contact list on a child object, and hands
    // the collider back through the reference so that tests can make contacts by hand. The type
    // argument chooses the unit component.
    template <typename U>
    U* SandboxUnit(const std::string& name, Collider2D*& collider) {
        platform::SceneObject* object = NewObject(name);
        auto* health = object->AddComponent<Health>();
        platform::SceneObject* part = platform::SceneObject::Create(name + " area", object);
        collider = part->AddComponent<Collider2D>();
        auto* interactable = part->AddComponent<Interactable>();
        auto* contacts = part->AddComponent<InteractableCollider>();
        // The interactable and its contact list must point at each other, and nothing else in the
        // fixture joins them.
        interactable->InteractableCollider = contacts;
        contacts->ParentInteractable = interactable;
        U* unit = object->AddComponent<U>();
        // Health has to be assigned before InitCombatUnit, and the record carries equal current
        // and maximum health, so the unit starts full and every loss can be read off from 1000.
        unit->Health = health;
        auto record = std::make_shared<CombatUnitVo>();
        record->AvatarBaseVo = std::make_shared<AvatarBaseVo>();
        record->AvatarBaseVo->MaxHealth = 1000;
        record->Health = 1000;
        unit->InitCombatUnit(record);
        return unit;
    }
    // One frame of 0.1 s in which the given keys went down.
    void Press(std::initializer_list<KeyCode> keys) {
        // All keys of one call go down in the same frame. They are released after it, so pressing
        // the same key in a later call counts as a new press.
        for (KeyCode key : keys) Input::Press(key);
        Step();
        for (KeyCode key : keys) Input::Release(key);
    }
    void Step(float dt = 0.1f) {
        platform::MainLoop::Step(dt);
        // Timers are updated explicitly after the main loop, so they run against the time this
        // frame has just reached.
        TimerManager::Instance().Update();
    }
    static float HealthOf(const Unit& unit) { return unit.Health->CurValue(); }

    Unit1* caster = nullptr;
    Unit2* target = nullptr;
    Collider2D* area = nullptr;
    Collider2D* body = nullptr;
    AbilityTester* tester = nullptr;
    struct Hit {
        float damage;
        DamageColor color;
    };
    // Filled by the handler on the target alone, in the order of the hits; damage to the caster
    // does not appear here.
    std::vector<Hit> taken;
};

TEST_F(SandboxTest, UnitsLinkTheirInteractablesAndTheAreaFollowsContacts) {
    EXPECT_EQ(caster->DamageAbilityDamageDealer->ParentCombatUnit, caster);
    EXPECT_EQ(target->Damagable->ParentCombatUnit, target);
    InteractableCollider& contacts = *caster->DamageAbilityDamageDealer->InteractableCollider;
    Collider2D::Enter(*area, *body);
    EXPECT_EQ(*contacts.Targets, CombatUnitList{target});
    Collider2D::Exit(*area, *body);
    EXPECT_TRUE(contacts.Targets->empty());
}

TEST_F(SandboxTest, EachPressOfKeyOneBindsOneMoreAbilityThatHitsEveryEntry) {
    Press({KeyCode::Alpha1});
    // The second press adds an ability instead of replacing the first. Each takes 10 on entry, so
    // the target goes from 1000 to 980, and leaving and entering again brings it to 960.
    Press({KeyCode::Alpha1});
    EXPECT_EQ(HealthOf(*target), 1000) << "nobody in the area yet";
    Collider2D::Enter(*area, *body);
    EXPECT_EQ(HealthOf(*target), 980) << "once per bound ability";
    Collider2D::Exit(*area, *body);
    Collider2D::Enter(*area, *body);
    EXPECT_EQ(HealthOf(*target), 960);
}

TEST_F(SandboxTest, DamageAbilityBuiltOverAnOccupiedAreaHitsTheOccupantsAtOnce) {
    Collider2D::Enter(*area, *body);
    Press({KeyCode::Alpha1});
    EXPECT_EQ(HealthOf(*target), 990);
}

TEST_F(SandboxTest, DamageOverTimeHitsTheUnitsInTheAreaSixTimesAlsoAfterTheyLeave) {
    Collider2D::Enter(*area, *body);
    // The area must be occupied before this press, since the first of the six hits lands in the
    // same frame.
    Press({KeyCode::Alpha2});
    EXPECT_EQ(HealthOf(*target), 990) << "the first think comes at once";
    Collider2D::Exit(*area, *body);
    // Forty steps make 4 s, enough for the five hits still due: 990 - 5 * 10 = 940. The target has
    // left by now, so the later hits do not depend on the contact list.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(HealthOf(*target), 940);
}

// Keys are pressed one per frame in the listed order. The damage is the signed change in health,
// and the colour is not checked when that change is zero.
struct DecoratorCase {
    std::vector<KeyCode> keys;
    float damage;
    DamageColor color;
};

class DecoratorCaseTest : public SandboxTest, public ::testing::WithParamInterface<DecoratorCase> {};

TEST_P(DecoratorCaseTest, KeysDecorateTheCollidersHit) {
    for (KeyCode key : GetParam().keys) Press({key});
    Press({KeyCode::Alpha1});
    Collider2D::Enter(*area, *body);
    // The damage is negative, hence the addition: 1000 + (-12) leaves 988.
    EXPECT_EQ(HealthOf(*target), 1000 + GetParam().damage);
    if (GetParam().damage != 0) {
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0].damage, GetParam().damage);
        EXPECT_EQ(taken[0].color, GetParam().color);
    }
}

// E alone turns 10 into 12 and the colour to red; W takes 5 off. After E, W still takes 5 and not
// half, as 12 - 5 = 7. S, D and A undo W, E and Q, and D brings back the yellow colour too.
INSTANTIATE_TEST_SUITE_P(Keys, DecoratorCaseTest,
                         ::testing::Values(DecoratorCase{{}, -10, DamageColor::Yellow},
                                           DecoratorCase{{KeyCode::E}, -12, DamageColor::Red},
                                           DecoratorCase{{KeyCode::E, KeyCode::W}, -7, DamageColor::Red},
                                           DecoratorCase{{KeyCode::W}, -5, DamageColor::Yellow},
                                           DecoratorCase{{KeyCode::W, KeyCode::S}, -10, DamageColor::Yellow},
                                           DecoratorCase{{KeyCode::E, KeyCode::D}, -10, DamageColor::Yellow},
                                           DecoratorCase{{KeyCode::Q}, 0, DamageColor::Yellow},
                                           DecoratorCase{
                                               {KeyCode::Q, KeyCode::A}, -10, DamageColor::Yellow}));

TEST_F(SandboxTest, SecondImmunityReplacesTheKeptOneSoRemovalLeavesTheFirstActive) {
    Press({KeyCode::Q});
    // The tester holds a single immunity, so the next Q overwrites it while the target keeps both.
    // This copy is what identifies the survivor after A removes the one still held.
    auto first = tester->_immuneDecorator;
    Press({KeyCode::Q});
    EXPECT_NE(tester->_immuneDecorator, first);
    EXPECT_EQ(target->StateDecorators().size(), 2u);
    Press({KeyCode::A});
    ASSERT_EQ(target->StateDecorators().size(), 1u);
    EXPECT_EQ(target->StateDecorators()[0], first);
    Press({KeyCode::Alpha1});
    Collider2D::Enter(*area, *body);
    EXPECT_EQ(HealthOf(*target), 1000) << "still immune";
}

TEST_F(SandboxTest, KeysDoNothingWhileAUnitIsUnset) {
    // One missing unit is enough to disable both keys. The body is already in the area, so a
    // working Alpha1 would show as an immediate loss, and a working E as a decorator on the
    // caster.
    tester->TargetUnit = nullptr;
    Collider2D::Enter(*area, *body);
    Press({KeyCode::Alpha1, KeyCode::E});
    EXPECT_EQ(HealthOf(*target), 1000);
    EXPECT_TRUE(caster->StateDecorators().empty());
}

TEST_F(SandboxTest, PoisonHitsTheSourceOfEachHitFiveTimesAndRestartsOnTheNextHit) {
    // The poison sits on the target and strikes back at whoever hits it, so the caster's health is
    // the one to watch from here on.
    target->CastPoisonAbility();
    Press({KeyCode::Alpha1});
    Collider2D::Enter(*area, *body);
    EXPECT_EQ(HealthOf(*caster), 990) << "poisoned at once";
    // 2.5 s cover the hits at 1 s and 2 s: 990 - 2 * 10 = 970, with two of the five still to come.
    for (int i = 0; i < 25; ++i) Step();
    EXPECT_EQ(HealthOf(*caster), 970) << "at 1 s and 2 s";
    Collider2D::Exit(*area, *body);
    Collider2D::Enter(*area, *body);
    EXPECT_EQ(HealthOf(*caster), 960) << "a new hit restarts the poison at once";
    // Ten seconds outlast the restarted poison, whose four remaining hits give 960 - 40 = 920. Had
    // the first poison gone on beside it, its last two hits would have made this 900.
    for (int i = 0; i < 100; ++i) Step();
    EXPECT_EQ(HealthOf(*caster), 920) << "five hits of the restarted poison in all";
}

}  // namespace
}  // namespace game::test
