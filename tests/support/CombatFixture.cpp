/*
 * Gives each combat test an empty world and a frame it can drive by hand. Frame runs only the
 * clock, the timers and the tweens, so components' own updates need the main loop instead. The
 * world is reset on both sides of a test, which keeps leftovers from crossing in either direction.
 */
#include "support/CombatFixture.h"

#include "combat/gauge/ElementalConfig.h"
#include "framework/core/TimerManager.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenEngine.h"

namespace game::test {

void CombatFixture::SetUp() {
    platform::Logger::SetEnabled(false);
    platform::MainLoop::ResetWorld();
}

void CombatFixture::TearDown() {
    platform::MainLoop::ResetWorld();
    platform::ResetServices();
}

// One frame as the main loop runs it for the combat model: the application's timer pump, then the
// tweens.
void CombatFixture::Frame(float dt) {
    // The clock goes first, because the tweens below take their delta from it.
    platform::Time::BeginFrame(dt);
    TimerManager::Instance().Update();
    platform::TweenEngine::Update(platform::Time::DeltaTime(), platform::Time::UnscaledDeltaTime());
}

void CombatFixture::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

platform::SceneObject* CombatFixture::NewObject(const std::string& name) {
    return platform::SceneObject::Create(name);
}

ElementalConfig* CombatFixture::SceneElementalConfig() {
    auto* config = NewObject("ElementalConfig")->AddComponent<ElementalConfig>();
    // A failed load marks the test as failed but does not stop it.
    EXPECT_TRUE(config->LoadSceneData());
    return config;
}

}  // namespace game::test
