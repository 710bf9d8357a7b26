/*
 * Offers elemental hits to a monitor and checks which of them reach the target's aura. A gauge
 * names a channel; the monitor keeps a hit count and a timed window for each channel, and passes a
 * hit when the channel's list contains its number in the window. A passing hit lands on the
 * Attachment component of the same object as a copy of the gauge. Windows close through timers
 * that advance with frames, so the number of frames between hits matters as much as the number of
 * hits.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "combat/element/AttachMonitor.h"
#include "combat/element/Attachment.h"
#include "combat/element/Enchanting.h"
#include "combat/gauge/ElementalConfig.h"
#include "framework/core/TimerManager.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "support/CombatFixture.h"
#include "support/TestActor.h"

using namespace game;

namespace {

// Frame time 0.125 s: an exact binary fraction, so the 2.5 s window closes on the 20th frame.
constexpr float Step = 0.125f;

class AttachGateTest : public test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        config = SceneElementalConfig();
        target = NewObject("target");
        monitor = target->AddComponent<AttachMonitor>();
        attacker = NewObject("attacker")->AddComponent<test::TestActor>();
    }
    AttachmentDataPtr Gauge(AttachType channel, ElementalType element = ElementalType::Fire,
                            float units = 1) {
        return ElementalConfig::GenerateAttachmentData(channel, element, units, false);
    }
    // Offers one hit per frame; returns which hits passed.
    std::vector<bool> Hits(const AttachmentDataPtr& gauge, int count) {
        std::vector<bool> passed;
        for (int i = 0; i < count; ++i) {
            // The hit comes before the frame, so the first one falls at time 0 and n hits leave n
            // frames behind them.
            passed.push_back(monitor->BeAttach(gauge, attacker, true));
            Frame(Step);
        }
        return passed;
    }
    // Looked up on each call, since the fixture does not add this component itself.
    Attachment* Aura() const { return target->GetComponent<Attachment>(); }

    ElementalConfig* config = nullptr;
    platform::SceneObject* target = nullptr;
    AttachMonitor* monitor = nullptr;
    test::TestActor* attacker = nullptr;
};

}  // namespace

TEST_F(AttachGateTest, HitsOneFourSevenOfAWindowPassAndTheWindowRestarts) {
    auto gauge = Gauge(AttachType::Normal0);
    // Hits 1, 4 and 7 pass; from 8 on the rest of the window is held back.
    std::vector<bool> expected = {true, false, false, true, false, false, true, false, false, false};
    EXPECT_EQ(Hits(gauge, 10), expected);
    // 10 frames have run; the window opened by hit 1 closes 20 frames after it.
    Frames(10, Step);
    // A timer of 0 means that no window is open, so the next hit counts as number 1 again.
    EXPECT_EQ(monitor->GetAttachmentMonitorData(AttachType::Normal0)->timer, 0);
    EXPECT_EQ(Hits(gauge, 2), (std::vector<bool>{true, false}));
}

TEST_F(AttachGateTest, WindowRunsFromTheHitThatOpenedItNotTheLastHit) {
    auto gauge = Gauge(AttachType::Normal0);
    Hits(gauge, 1);
    Frames(18, Step);                                        // 19 frames since hit 1
    EXPECT_FALSE(monitor->BeAttach(gauge, attacker, true));  // hit 2 of the window
    Frame(Step);                                             // 20: the window closes
    // Passes as hit 1 of a new window. Had hit 2 restarted the old one, this would be hit 3 and
    // held back.
    EXPECT_TRUE(monitor->BeAttach(gauge, attacker, true));
}

TEST_F(AttachGateTest, NoCdAlwaysPassesAndNeverOpensAWindow) {
    auto gauge = Gauge(AttachType::NoCd);
    EXPECT_EQ(Hits(gauge, 8), std::vector<bool>(8, true));
    auto state = monitor->GetAttachmentMonitorData(AttachType::NoCd);
    ASSERT_NE(state, nullptr);
    // The channel does get a record, but neither its timer nor its count moves, even after eight
    // hits.
    EXPECT_EQ(state->timer, 0);
    EXPECT_EQ(state->currentHitCount, 0);
}

TEST_F(AttachGateTest, ChannelsCountSeparately) {
    auto normal = Gauge(AttachType::Normal0);
    auto skill = Gauge(AttachType::Skill0);
    Hits(normal, 2);
    EXPECT_EQ(Hits(skill, 2), (std::vector<bool>{true, false}));
    // These are hits 3 and 4 of the normal channel, as the two skill hits in between did not count
    // towards it. Six frames in all stay well inside the window of 20.
    EXPECT_EQ(Hits(normal, 2), (std::vector<bool>{false, true}));
    EXPECT_EQ(monitor->monitors.size(), 2u);
}

TEST_F(AttachGateTest, PassingCopyKeepsTheIdLosesUnitsOnlyWithLossAndCreditsTheCaster) {
    auto gauge = Gauge(AttachType::NoCd, ElementalType::Water);
    ASSERT_TRUE(monitor->BeAttach(gauge, attacker, true));
    Attachment* aura = Aura();
    ASSERT_NE(aura, nullptr);
    auto landed = aura->GetAttachmentData(ElementalType::Water);
    ASSERT_NE(landed, nullptr);
    EXPECT_NE(landed.get(), gauge.get());
    EXPECT_EQ(landed->id, gauge->id);
    // The last argument of BeAttach turns the loss on: 1 unit lands as 0.8. The source gauge stays
    // at 1, so it can be offered again without shrinking.
    EXPECT_FLOAT_EQ(landed->currentAttachUnit, 0.8f);
    EXPECT_EQ(gauge->currentAttachUnit, 1);
    EXPECT_EQ(aura->Caster.Get(), attacker);
    EXPECT_EQ(aura->elementalConfig.Get(), config);

    auto ice = Gauge(AttachType::NoCd, ElementalType::Ice);
    aura->attachments.clear();  // alone on the aura, the ice gauge sets off no reaction
    monitor->BeAttach(ice, nullptr, false);
    EXPECT_EQ(aura->GetAttachmentData(ElementalType::Ice)->currentAttachUnit, 1);
    // The caster follows the latest passing hit, even when that hit has none.
    EXPECT_EQ(aura->Caster.Get(), nullptr);
}

TEST_F(AttachGateTest, HeldBackHitLeavesNoTraceOnTheAura) {
    auto gauge = Gauge(AttachType::Normal0);
    Hits(gauge, 1);
    // Emptied between the hits, so anything found afterwards could only come from hit 2, which the
    // gate holds back.
    Aura()->attachments.clear();
    Hits(gauge, 1);
    EXPECT_TRUE(Aura()->attachments.empty());
}

TEST_F(AttachGateTest, WillAttachLetsTheFirstHitAfterAWindowPassWhenTheListLacksOne) {
    config->Configure(nlohmann::json::parse(
        R"({"monitorTemplates": [{"attachType": 1, "timerInterval": 1, "hitAttachList": [3]}]})"));
    auto gauge = Gauge(AttachType::Normal1);
    // The list holds only 3, so hit 1 of the very first window fails; the exception below applies
    // once a window has closed.
    EXPECT_EQ(Hits(gauge, 3), (std::vector<bool>{false, false, true}));
    Frames(5, Step);  // 8 frames after hit 1: the 1 s window has closed
    EXPECT_TRUE(monitor->CheckWillAttach(gauge));
    EXPECT_EQ(Hits(gauge, 2), (std::vector<bool>{true, false}));
}

TEST_F(AttachGateTest, CheckWillAttachAsksForTheEnchantingGauge) {
    // Without an argument the question is about the object's own enchanting, and this target has
    // none.
    EXPECT_FALSE(monitor->CheckWillAttach());

    auto* armed = NewObject("armed");
    // Goes on before the monitor, which then has a channel ready as soon as it is added.
    auto* enchanting = armed->AddComponent<Enchanting>();
    auto* armedMonitor = armed->AddComponent<AttachMonitor>();
    EXPECT_EQ(armedMonitor->monitors.size(), 1u);  // set up before the first hit
    EXPECT_TRUE(armedMonitor->CheckWillAttach());
    armedMonitor->BeAttach(enchanting->data, attacker, true);
    // The answer concerns the next hit: number 2 is held back, while after three hits number 4
    // would pass.
    EXPECT_FALSE(armedMonitor->CheckWillAttach());
    armedMonitor->BeAttach(enchanting->data, attacker, true);
    armedMonitor->BeAttach(enchanting->data, attacker, true);
    EXPECT_TRUE(armedMonitor->CheckWillAttach());
    // Asking does not count as a hit: three questions and three hits leave the count at 3.
    EXPECT_EQ(armedMonitor->GetAttachmentMonitorData(AttachType::Normal0)->currentHitCount, 3);
}

TEST_F(AttachGateTest, MissingTemplateFallsBackToTheDefaultWindow) {
    config->monitorTemplates.clear();
    platform::LogCapture capture;
    auto gauge = Gauge(AttachType::Skill1);
    EXPECT_EQ(Hits(gauge, 4), (std::vector<bool>{true, false, false, true}));
    // One warning for four hits, so the missing template is not reported again on each hit.
    EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 1u);
    EXPECT_EQ(monitor->GetAttachmentMonitorData(AttachType::Skill1)->timerInterval, 2.5f);
}

TEST_F(AttachGateTest, SubscribersReachTheAuraAtRegistrationOnly) {
    std::vector<int> early, late;
    monitor->OnAddAttachmentData.Add([&](const AttachmentDataPtr& d) { early.push_back(d->id); });
    auto gauge = Gauge(AttachType::NoCd);
    monitor->BeAttach(gauge, attacker, false);
    // Added after the first hit has linked the monitor to the aura, so it misses the second hit as
    // well.
    monitor->OnAddAttachmentData.Add([&](const AttachmentDataPtr& d) { late.push_back(d->id); });
    monitor->BeAttach(gauge, attacker, false);
    EXPECT_EQ(early, (std::vector<int>{gauge->id, gauge->id}));
    EXPECT_TRUE(late.empty());

    size_t before = Aura()->OnAddAttachmentData.Count();
    monitor->Cleanup();
    // Cleanup takes back the one subscriber the monitor had handed over and leaves the others
    // alone.
    EXPECT_EQ(Aura()->OnAddAttachmentData.Count(), before - 1);
    EXPECT_FALSE(monitor->hasRegister);
    // This hit registers afresh with both subscribers: early reaches three calls and late gets its
    // first.
    monitor->BeAttach(gauge, attacker, false);
    EXPECT_EQ(early.size(), 3u);
    EXPECT_EQ(late.size(), 1u);
}

TEST_F(AttachGateTest, CleanupEndsWindowsEmptiesTheAuraAndStartsAfresh) {
    auto gauge = Gauge(AttachType::Normal0);
    Hits(gauge, 2);
    // The id is saved now because Cleanup discards the record that holds it.
    int timerId = monitor->GetAttachmentMonitorData(AttachType::Normal0)->timer;
    ASSERT_GT(timerId, 0);
    monitor->Cleanup();
    EXPECT_TRUE(monitor->monitors.empty());
    EXPECT_TRUE(Aura()->attachments.empty());
    EXPECT_EQ(Aura()->attenuationTimer, 0);
    // The timer's removal is checked after a frame has run, not straight after Cleanup.
    Frame(Step);
    EXPECT_EQ(TimerManager::Instance().GetTimer(timerId), nullptr);
    EXPECT_EQ(Hits(gauge, 2), (std::vector<bool>{true, false}));
}
