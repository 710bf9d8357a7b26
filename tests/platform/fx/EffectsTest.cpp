/*
 * Drives particle systems and a weapon trail through MainLoop steps and checks when they count as
 * playing, emitting or active. The fixture resets the world before and after each test, so objects
 * do not carry over.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Time.h"
#include "platform/fx/WeaponTrail.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ParticleSystem.h"

using namespace platform;

namespace {
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
    }
    void TearDown() override { MainLoop::ResetWorld(); }
};
}  // namespace

TEST_F(EffectsTest, OneShotParticlesPlayForDelayDurationAndLongestLifeOnScaledTime) {
    auto* burst = SceneObject::Create("Burst")->AddComponent<ParticleSystem>();
    // Every time is a multiple of 1/64, so steps add up without rounding: 8 steps of delay, 16 of
    // emission and 8 for the longest particle life, 32 in all.
    burst->Configure(nlohmann::json::parse(
        R"({"duration": 0.25, "loop": false, "startDelay": 0.125, "startLifetime": {"min": 0.0625, "max": 0.125}})"));
    burst->Play();
    EXPECT_FALSE(burst->isEmitting());  // still in its start delay
    for (int i = 0; i < 8; ++i) MainLoop::Step(1.0f / 64);
    EXPECT_TRUE(burst->isEmitting());
    // With the scale at zero, 64 further steps must not move the effect on.
    Time::SetTimeScale(0);
    for (int i = 0; i < 64; ++i) MainLoop::Step(1.0f / 64);
    EXPECT_TRUE(burst->isPlaying());
    Time::SetTimeScale(1);
    // 8 + 23 makes 31 scaled steps. Emission ended at step 24, and the longest-lived particles
    // last until step 32.
    for (int i = 0; i < 23; ++i) MainLoop::Step(1.0f / 64);
    EXPECT_FALSE(burst->isEmitting());
    EXPECT_TRUE(burst->isPlaying());  // its last particles live on
    MainLoop::Step(1.0f / 64);
    EXPECT_FALSE(burst->isPlaying());
    burst->Play();  // plays again from the start
    EXPECT_EQ(burst->time(), 0);
    EXPECT_TRUE(burst->isPlaying());
    burst->Stop();
    EXPECT_FALSE(burst->isPlaying());
}

TEST_F(EffectsTest, PlayOnAwakeStartsWheneverEnabledAndDisablingStops) {
    auto* object = SceneObject::Create("Loop");
    // Deactivated before the component is added, so that the later activation is what starts it.
    object->SetActive(false);
    auto* loop = object->AddComponent<ParticleSystem>();
    EXPECT_FALSE(loop->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(loop->isPlaying());
    for (int i = 0; i < 1000; ++i) MainLoop::Step(1.0f / 64);
    EXPECT_TRUE(loop->isEmitting());
    object->SetActive(false);
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(EffectsTest, WeaponTrailDrawsOnlyOnceSetUpAndActivated) {
    auto* trail = SceneObject::Create("Blade")->AddComponent<WeaponTrail>();
    // Activating before Init has no effect and is not remembered.
    trail->Activate();
    EXPECT_FALSE(trail->IsActive());
    trail->Init();
    trail->Activate();
    EXPECT_TRUE(trail->IsActive());
    trail->gameObject()->SetActive(false);
    EXPECT_FALSE(trail->IsActive());
}
