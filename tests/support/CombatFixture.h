#pragma once
#include <gtest/gtest.h>

#include <string>

namespace platform {
class SceneObject;
}

namespace game {
class ElementalConfig;
}

namespace game::test {

// A clean combat world per test: empty scene, fresh timer service and frame clock, no scripted
// draws, console logging off. Frames are driven by hand with a chosen frame time.
class CombatFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of `dt` seconds: the clock advances, then the timer service runs.
    void Frame(float dt);
    void Frames(int count, float dt);

    platform::SceneObject* NewObject(const std::string& name);
    // A scene object carrying the element configuration loaded from the shipped scene data.
    ElementalConfig* SceneElementalConfig();
};

}  // namespace game::test
