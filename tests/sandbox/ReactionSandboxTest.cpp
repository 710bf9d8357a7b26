/*
 * Drives ReactionTest with two elemental roles and one skill, and inspects the aura each attack
 * leaves on the role that was hit. StartAttack strikes the side chosen by attackA with the other
 * side's element, and CastSkill1 follows the same choice. Attack counts, attachments and monitors
 * build up across the calls until Cleanup clears them.
 */
#include <gtest/gtest.h>

#include "combat/element/AttachMonitor.h"
#include "combat/element/Attachment.h"
#include "combat/element/Enchanting.h"
#include "sandbox/combat/ReactionTest.h"
#include "combat/gauge/ElementalConfig.h"
#include "combat/ports/AnimationActionController.h"
#include "platform/scene/SceneObject.h"
#include "support/CombatFixture.h"

using namespace game;
using E = ElementalType;

namespace {

// Two bare gates, each with its own attack gauge, and a skill gauge, driven by the sandbox.
class ReactionSandboxTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        config = SceneElementalConfig();
        sandbox = NewObject("ReactionTest")->AddComponent<ReactionTest>();
        sandbox->roleA = platform::Weak<AttachMonitor>(Role("A", E::Water));
        sandbox->roleB = platform::Weak<AttachMonitor>(Role("B", E::Fire));
        auto* skill = NewObject("Skill1")->AddComponent<Enchanting>();
        skill->data->attachType = AttachType::Skill0;
        skill->data->elementalType = E::Ice;
        sandbox->Skill1 = platform::Weak<Enchanting>(skill);
    }
    // The role's own element lives in a gauge on the same object as its monitor; that gauge is
    // what the other side gets hit with.
    AttachMonitor* Role(const std::string& name, E element) {
        auto* object = NewObject(name);
        object->AddComponent<Enchanting>()->data->elementalType = element;
        return object->AddComponent<AttachMonitor>();
    }
    static Attachment* Aura(const platform::Weak<AttachMonitor>& role) { return role->attachment.Get(); }

    ElementalConfig* config = nullptr;
    ReactionTest* sandbox = nullptr;
};

}  // namespace

TEST_F(ReactionSandboxTest, EachSideIsHitWithTheOthersGaugesWithoutCasterOrLoss) {
    // True makes A the side that is hit: its aura receives B's fire, and attackCountA goes up.
    sandbox->attackA = true;
    sandbox->StartAttack();
    EXPECT_TRUE(sandbox->hasInit);
    // The fixture never hands its config to the sandbox, so this shows that the sandbox found it
    // by itself.
    EXPECT_EQ(sandbox->elementalConfig.Get(), config);
    EXPECT_EQ(sandbox->attackCountA, 1);
    EXPECT_EQ(Aura(sandbox->roleA)->GetAttachmentData(E::Fire)->currentAttachUnit, 1);
    EXPECT_EQ(Aura(sandbox->roleA)->Caster.Get(), nullptr);

    // B now takes A's water, and the ice skill has to come after it, because the freeze needs a
    // water aura to act on.
    sandbox->attackA = false;
    sandbox->StartAttack();
    sandbox->CastSkill1();  // ice on the water aura: a freeze
    EXPECT_EQ(sandbox->attackCountB, 1);
    EXPECT_EQ(Aura(sandbox->roleB)->GetAttachmentData(E::Freeze)->currentAttachUnit, 2);
    sandbox->CastSkill2();  // no second skill: nothing
    // Skill2 was left unset by the fixture. The count of three shows that the call neither failed
    // nor added an attachment.
    EXPECT_EQ(Aura(sandbox->roleB)->attachments.size(), 3u);

    // Cleanup has to cover both the counters and the roles, or a later attack would react with
    // auras from before.
    sandbox->Cleanup();
    EXPECT_EQ(sandbox->attackCountA, 0);
    EXPECT_EQ(sandbox->attackCountB, 0);
    EXPECT_TRUE(Aura(sandbox->roleB)->attachments.empty());
    EXPECT_TRUE(sandbox->roleB->monitors.empty());
}
