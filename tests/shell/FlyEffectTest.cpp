/*
 * Plays the flying icons of a reward and measures when they start, how long they take and where
 * they are on the way. Icons come from an object pool and sit under the dynamic canvas, so a test
 * finds them by asking the pool which children are in use. StartTimes steps 1 ms frames and also
 * serves as a plain clock for tests that ignore its result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "support/ShellFixture.h"
#include "shell/effects/FlyEffectManager.h"

using game::FlyEffectManager;
using game::FlyEffectType;

namespace {

// Frames of 1 ms, so the icons' 10 ms steps land on frames.
constexpr float kMs = 0.001f;

class FlyEffectTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The template and sprites load asynchronously; playing an effect needs them to be there.
        Await(FlyEffectManager::Instance().loading);
    }
    void TearDown() override {
        // The time scale is global, and the length test ends with it at 0.25.
        platform::Time::SetTimeScale(1);
        ShellTest::TearDown();
    }

    // Icons that have gone back to the pool may still be children of the canvas, so being a child
    // is not enough to count as flying.
    std::vector<platform::SceneObject*> Icons() const {
        std::vector<platform::SceneObject*> icons;
        for (auto& child : app->config->DynamicCanvas()->gameObject()->Children())
            if (platform::ObjectPool::IsSpawned(child.get())) icons.push_back(child.get());
        return icons;
    }
    // Steps 1 ms frames for `seconds` of real time; records when each icon first leaves its start.
    std::vector<float> StartTimes(float seconds) {
        // The list is taken once, so an index means the same icon throughout, even after the icon
        // has returned to the pool.
        auto icons = Icons();
        std::vector<platform::Vector3> from;
        for (auto* icon : icons) from.push_back(icon->localPosition);
        // -1 marks an icon that has not moved during the run.
        std::vector<float> started(icons.size(), -1);
        // Rounds instead of cutting off, because a quotient such as 0.71 / 0.001 may come out just
        // below 710 in float.
        const int frames = static_cast<int>(std::lround(seconds / kMs));
        // A move seen after frame n is dated to the start of that frame, (n - 1) ms, so an icon
        // that moves in the first frame has start time 0.
        for (int frame = 1; frame <= frames; ++frame) {
            platform::MainLoop::Step(kMs);
            for (size_t i = 0; i < icons.size(); ++i)
                if (started[i] < 0 && !(icons[i]->localPosition == from[i])) started[i] = (frame - 1) * kMs;
        }
        return started;
    }
};

}  // namespace

TEST_F(FlyEffectTest, TheBuiltInIconsAreLoadedOnce) {
    auto& manager = FlyEffectManager::Instance();
    ASSERT_NE(manager.flyEffectTemplate, nullptr);
    ASSERT_NE(manager.goldSprite, nullptr);
    EXPECT_NE(manager.gemSprite, nullptr);
    EXPECT_NE(manager.powerSprite, nullptr);
    auto gold = manager.goldSprite;
    manager.Init();
    Step(3);
    // A second Init must not load the sprites again; the same sprite is still there after three
    // more frames.
    EXPECT_EQ(manager.goldSprite, gold);
}

TEST_F(FlyEffectTest, TheLengthGrowsWithTheIconCountWhateverTheTimeScale) {
    struct Case {
        int count;
        float seconds;
    };
    for (float scale : {1.0f, 0.25f}) {
        platform::Time::SetTimeScale(scale);
        // No icons take no time and one takes 0.71 s. With five, the last starts 0.10 s after the
        // first, which gives 0.81 s. The quarter time scale must not stretch these.
        for (const Case& c : {Case{0, 0}, Case{1, 0.71f}, Case{5, 0.81f}}) {
            SCOPED_TRACE(std::to_string(c.count) + " icons at time scale " + std::to_string(scale));
            const float length =
                FlyEffectManager::Instance().PlayFlyEffect(FlyEffectType::Gold, platform::Vector2{0, 0},
                                                           platform::Vector2{300, 800}, c.count, false, "");
            EXPECT_NEAR(length, c.seconds, 1e-4f);
            EXPECT_EQ(Icons().size(), static_cast<size_t>(c.count));
            StartTimes(c.seconds + 0.01f);  // real time: the icons are back in the pool at the end
            EXPECT_TRUE(Icons().empty());
        }
    }
}

TEST_F(FlyEffectTest, FiveIconsStartOneAfterAnotherAndScatter) {
    FlyEffectManager::Instance().PlayFlyEffect(FlyEffectType::Gem, platform::Vector2{0, 0}, platform::Vector2{300, 800},
                                               5, false, "");
    auto icons = Icons();
    ASSERT_EQ(icons.size(), 5u);
    EXPECT_EQ(icons[0]->localPosition, (platform::Vector3{0, 0, -100}));
    // The gap grows by 10 ms for each icon: 0, 10, 20, 30 and 40 ms add up to starts at 0, 10, 30,
    // 60 and 100 ms.
    const std::vector<float> expected{0, 0.01f, 0.03f, 0.06f, 0.10f};
    const auto started = StartTimes(0.2f);
    // The tolerance allows about two frames of 1 ms.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(started[i], expected[i], 0.0021f) << "icon " << i;
    EXPECT_EQ(icons[0]->GetComponent<game::FlyEffect>()->Icon()->sprite, FlyEffectManager::Instance().gemSprite);
}

TEST_F(FlyEffectTest, ASingleIconFliesFromItsStartWithoutScatterToTheTarget) {
    FlyEffectManager::Instance().PlayFlyEffect(FlyEffectType::Power, platform::Vector2{-120, 40},
                                               platform::Vector2{300, 800}, 1, true, "");
    platform::SceneObject* icon = Icons().at(0);
    StartTimes(0.105f);  // the 0.1 s move goes nowhere
    EXPECT_EQ(icon->localPosition, (platform::Vector3{-120, 40, -100}));
    // This brings the total to 0.695 s of the 0.71 s flight; the last 0.02 s below go past its
    // end.
    StartTimes(0.59f);  // near the end of the flight: close to the target, half its size
    EXPECT_NEAR(icon->localPosition.x, 300, 40);
    EXPECT_NEAR(icon->localPosition.y, 800, 40);
    EXPECT_LT(icon->localScale.x, 0.7f);
    StartTimes(0.02f);
    // The pointer is still usable here because the icon went back to the pool instead of being
    // destroyed.
    EXPECT_FALSE(platform::ObjectPool::IsSpawned(icon));
}
