/*
 * Runs elemental gauges on a scene object and steps time by frames. Attach puts a gauge on the
 * aura and starts a repeating one-second timer, while PureAttach adds one without reactions and
 * without starting that timer. Each tick lowers the gauges by their decay and removes the empty
 * ones, announcing each removal, so the tests read both the remaining list and the order of
 * removals.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/element/Attachment.h"
#include "combat/gauge/ElementalConfig.h"
#include "framework/core/TimerManager.h"
#include "platform/scene/SceneObject.h"
#include "support/CombatFixture.h"
#include "support/TestActor.h"

using namespace game;

namespace {

class AuraTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        auto* object = NewObject("target");
        actor = object->AddComponent<test::TestActor>();
        aura = object->AddComponent<Attachment>();
        aura->OnRemoveAttachmentData.Add(
            [this](const AttachmentDataPtr& d) { removed.push_back(d->elementalType); });
    }
    // The gauge is built without its intensity set-up and given its decay by hand, so the numbers
    // below do not depend on the intensity table.
    AttachmentDataPtr Gauge(ElementalType element, float units, float decay) {
        auto data = ElementalConfig::GenerateAttachmentData(AttachType::Normal0, element, units, false);
        data->attenuationUnit = decay;
        return data;
    }
    test::TestActor* actor = nullptr;
    Attachment* aura = nullptr;
    std::vector<ElementalType> removed;
};

}  // namespace

TEST_F(AuraTest, GaugesDecayOncePerSecondAndLeaveWhenEmpty) {
    auto water = Gauge(ElementalType::Water, 1, 0.25f);
    auto fire = Gauge(ElementalType::Fire, 1, 0.5f);
    // This first Attach starts the timer; the fire gauge added after it shares the same ticks.
    aura->Attach(water, false);
    aura->PureAttach(fire, false);  // joins without reacting
    EXPECT_EQ(aura->SelfCtrl.Get(), actor);
    // Half a second completes no tick, so nothing has decayed yet.
    Frame(0.5f);
    EXPECT_EQ(water->currentAttachUnit, 1);
    Frame(0.5f);
    EXPECT_EQ(water->currentAttachUnit, 0.75f);
    EXPECT_EQ(fire->currentAttachUnit, 0.5f);
    // The second tick takes fire from 0.5 to 0 and removes it, and leaves water at 0.5, which
    // lasts two ticks more.
    Frame(1);
    EXPECT_EQ(aura->attachments, std::vector<AttachmentDataPtr>{water});
    EXPECT_EQ(fire->currentAttachUnit, 0);
    EXPECT_EQ(removed, std::vector<ElementalType>{ElementalType::Fire});
    Frames(2, 1);
    EXPECT_TRUE(aura->attachments.empty());
    EXPECT_NE(aura->attenuationTimer, 0);  // keeps ticking while empty
}

TEST_F(AuraTest, FreezeGaugeLeavingThawsAndGrassLeavingTakesTheBurnGauge) {
    // With a decay of 0 the burn gauge would never run out by itself, so its removal can come only
    // from the grass gauge leaving.
    aura->Attach(Gauge(ElementalType::Burn, 2, 0), false);
    aura->PureAttach(Gauge(ElementalType::Grass, 0.5f, 0.5f), false);
    aura->PureAttach(Gauge(ElementalType::Freeze, 0.4f, 0.4f), false);
    Frame(1);
    EXPECT_EQ(actor->unfreezeCalls, 1);
    EXPECT_TRUE(aura->attachments.empty());
    // The gauges leave in the reverse of the order in which they were attached, all within one
    // tick.
    EXPECT_EQ(removed,
              (std::vector<ElementalType>{ElementalType::Freeze, ElementalType::Grass, ElementalType::Burn}));
}

TEST_F(AuraTest, SameElementRefreshesOnlyWhenStronger) {
    std::vector<int> offered;
    aura->OnAddAttachmentData.Add([&](const AttachmentDataPtr& d) { offered.push_back(d->id); });
    auto weak = Gauge(ElementalType::Water, 1, 0);
    auto strong = Gauge(ElementalType::Water, 2, 0);
    auto weaker = Gauge(ElementalType::Water, 1.5f, 0);
    aura->Attach(weak, false);
    aura->Attach(strong, false);
    aura->Attach(weaker, false);
    EXPECT_EQ(aura->attachments, std::vector<AttachmentDataPtr>{strong});
    // Every offer is announced, even the 1.5 units that the 2 units already present turn away.
    EXPECT_EQ(offered, (std::vector<int>{weak->id, strong->id, weaker->id}));
    // Replacing the 1 unit by the 2 units is not a removal, so listeners must not count on hearing
    // of the old gauge.
    EXPECT_TRUE(removed.empty());
}

TEST_F(AuraTest, RemoveByIdEmptiesTheGaugeForTheNextTick) {
    auto shieldGauge = Gauge(ElementalType::Ice, 1, 0);
    // The clone keeps the id, which is how the original can later name the copy held by the aura.
    aura->Attach(shieldGauge->Clone(), false);
    aura->RemoveAttachmentData(Gauge(ElementalType::Ice, 1, 0));  // another id: nothing
    EXPECT_EQ(aura->attachments[0]->currentAttachUnit, 1);
    aura->RemoveAttachmentData(shieldGauge);
    // The gauge is emptied but stays in the list until the next tick takes it out, so the list
    // must not be read as holding live gauges alone.
    EXPECT_EQ(aura->attachments[0]->currentAttachUnit, 0);
    Frame(1);
    EXPECT_TRUE(aura->attachments.empty());
}

TEST_F(AuraTest, PureAttachStartsNoDecayAndCleanupStopsIt) {
    aura->PureAttach(Gauge(ElementalType::Water, 1, 0.5f), true);
    // Passing true applies the attach loss of 0.2: 1 x (1 - 0.2) = 0.8.
    EXPECT_FLOAT_EQ(aura->attachments[0]->currentAttachUnit, 0.8f);
    EXPECT_EQ(aura->attenuationTimer, 0);
    aura->Attach(Gauge(ElementalType::Fire, 1, 0.5f), false);
    // Cleanup sets the member to 0, so the id is saved first to look the timer up afterwards.
    int timer = aura->attenuationTimer;
    aura->Cleanup(true);
    EXPECT_TRUE(aura->attachments.empty());
    EXPECT_EQ(aura->attenuationTimer, 0);
    Frame(1);
    EXPECT_EQ(TimerManager::Instance().GetTimer(timer), nullptr);
    // Cleanup drops gauges without announcing them, unlike decay.
    EXPECT_TRUE(removed.empty());
}
