/*
 * Tests UI helpers: a guard that blocks repeated taps on a button, percent texts, a position
 * setter and the loading of sprites into images. The guard tests drive time by hand, frame by
 * frame, and count how often the click action ran. The sprite tests step the main loop until a
 * load has finished or has had time to, and two of them destroy the image before or during the
 * load.
 */
#include <gtest/gtest.h>

#include "framework/assets/AssetServiceFixture.h"
#include "framework/core/TimerManager.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/ui/PointerEvents.h"

using game::TimerManager;
using game::UIUtils;
using platform::SceneObject;
using platform::Time;

namespace {
class TapGuardTest : public ::testing::Test {
protected:
    // Also called by a test for each of its cases, so it has to set every member back, not just
    // create the objects.
    void SetUp() override {
        platform::MainLoop::ResetWorld();
        object = SceneObject::Create("Guarded");
        button = object->AddComponent<platform::Button>();
        elapsed = 0;
        actions = 0;
    }
    void TearDown() override {
        platform::MainLoop::ResetWorld();
    }
    // Frames of 50 ms until `seconds` of real time have passed since the start.
    void RunUntil(float seconds) {
        // The half frame of 0.025 absorbs rounding in the sum of 0.05 steps: 0.1 s takes two
        // frames and 0.25 s takes five.
        while (elapsed + 0.025f < seconds) {
            // The clock moves first, so the timers see the new time in the same frame.
            Time::BeginFrame(0.05f);
            TimerManager::Instance().Update();
            elapsed += 0.05f;
        }
    }
    // The listener stays on the button, so calling this twice on one button would count each tap
    // twice.
    void GuardTaps(float delay) {
        button->onClick.AddListener([this, delay] {
            UIUtils::ButtonDelayTakeEffect(button, delay);
            ++actions;
        });
    }

    SceneObject* object = nullptr;
    platform::Button* button = nullptr;
    float elapsed = 0;
    int actions = 0;
};
}  // namespace

TEST_F(TapGuardTest, TapsInsideTheDelayAreIgnored) {
    struct Case {
        float delay, timeScale, secondTap;
        int actions;
    };
    // At half speed 0.25 s of real time is only 0.125 s of scaled time, short of the 0.2 s delay;
    // 0.45 s gives 0.225 s and the tap counts again.
    const Case cases[] = {
        {0.2f, 1, 0.1f, 1},      // a double tap runs once
        {0.2f, 1, 0.25f, 2},     // a later tap runs again
        {0.3f, 1, 0.25f, 1},     // the longer guard of one screen
        {0.2f, 0.5f, 0.25f, 1},  // the delay runs on scaled time
        {0.2f, 0.5f, 0.45f, 2},
    };
    for (const Case& c : cases) {
        SetUp();  // a fresh button and clock per case
        Time::SetTimeScale(c.timeScale);
        GuardTaps(c.delay);
        platform::PointerEvents::Click(object);
        // The guard takes hold within the first click, before any frame has passed.
        EXPECT_FALSE(button->interactable);
        RunUntil(c.secondTap);
        platform::PointerEvents::Click(object);
        EXPECT_EQ(actions, c.actions) << c.delay << " " << c.timeScale << " " << c.secondTap;
    }
}

TEST_F(TapGuardTest, NonInteractableButtonStaysSoAndADestroyedOneIsLeftAlone) {
    button->interactable = false;
    // The guard must not start a timer here, or the button would become interactable after the
    // delay although someone else had disabled it.
    UIUtils::ButtonDelayTakeEffect(button);
    RunUntil(1);
    EXPECT_FALSE(button->interactable);  // no timer made it interactable

    // A new button is interactable, so this call does start a timer, which then outlives its
    // button.
    UIUtils::ButtonDelayTakeEffect(object->AddComponent<platform::Button>());
    SceneObject::DestroyImmediate(object);
    // RunUntil counts from the start of the test, so this runs one more second, not two.
    EXPECT_NO_THROW(RunUntil(2));
}

TEST(UIUtilsTest, PercentTexts) {
    struct Case {
        float percent;
        const char* format;
        bool symbol;
        const char* text;
    };
    // Halves go away from zero on both sides: 0.125 gives 13% and -0.255 gives -26%. The format
    // sets the decimals, and values above 1 are not clamped.
    const Case cases[] = {
        {0.5f, "0", true, "50%"},           {0.5f, "0", false, "50"},     {0.125f, "0", true, "13%"},
        {0.12345f, "0.00", true, "12.35%"}, {0.07f, "0.0", true, "7.0%"}, {0, "0", true, "0%"},
        {1.5f, "0", true, "150%"},          {-0.255f, "0", true, "-26%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIUtils::PercentStr(c.percent, c.format, c.symbol), c.text) << c.percent;
    // The defaults are no decimals and a percent sign.
    EXPECT_EQ(UIUtils::PercentStr(0.3f), "30%");
}

TEST(UIUtilsTest, SetAnchoredPositionYKeepsX) {
    platform::RectTransform rect;
    rect.anchoredPosition = {12, 34};
    UIUtils::SetAnchoredPositionY(&rect, -56);
    EXPECT_EQ(rect.anchoredPosition, (platform::Vector2{12, -56}));
}

namespace {
class FillSpriteTest : public testdata::AssetServiceTest {
protected:
    platform::Image* NewImage() { return SceneObject::Create("Icon")->AddComponent<platform::Image>(); }
};
}  // namespace

TEST_F(FillSpriteTest, LoadedSpriteGoesIntoTheImageAndSizesItWhenAsked) {
    platform::Image* sized = NewImage();
    platform::Image* plain = NewImage();
    UIUtils::FillSpriteAsync(sized, "Sprites/Common/reward_icon_gold", true);
    UIUtils::FillSpriteAsync(plain, "Sprites/Common/reward_icon_gold");
    // Loading takes several frames. The loop ends early once both sprites are there and gives up
    // after 20 steps, leaving the ASSERT below to fail.
    for (int i = 0; i < 20 && !(sized->sprite && plain->sprite); ++i) platform::MainLoop::Step(0.016f);

    ASSERT_TRUE(sized->sprite);
    // Only the image that asked for it takes the sprite's size; the other keeps its 100 by 100.
    EXPECT_EQ(sized->rectTransform().sizeDelta, (platform::Vector2{96, 96}));
    ASSERT_TRUE(plain->sprite);
    EXPECT_EQ(plain->rectTransform().sizeDelta, (platform::Vector2{100, 100}));
}

TEST_F(FillSpriteTest, MissingSpriteEmptiesTheImage) {
    platform::Image* image = NewImage();
    // The image starts with a sprite, so the empty one at the end shows that the failed load
    // cleared it.
    image->sprite = std::make_shared<platform::Sprite>("old", std::make_shared<platform::Texture2D>("old"));
    platform::LogCapture log;
    UIUtils::FillSpriteAsync(image, "Sprites/Common/no_such_icon");
    for (int i = 0; i < 20; ++i) platform::MainLoop::Step(0.016f);
    EXPECT_FALSE(image->sprite);
}

TEST_F(FillSpriteTest, ImageGoneBeforeTheCallLoadsNothing) {
    platform::Image* image = NewImage();
    platform::Weak<platform::Image> handle(image);
    SceneObject::DestroyImmediate(image->gameObject());
    UIUtils::FillSpriteAsync(handle, "Sprites/Common/reward_icon_gold", true);
    for (int i = 0; i < 10; ++i) platform::MainLoop::Step(0.016f);
    // No fetch at all, not merely an unused result, since the handle had expired before the call.
    EXPECT_TRUE(Fetched().empty());
}

TEST_F(FillSpriteTest, ImageGoneDuringTheLoadIsReportedAsUnobservedFailure) {
    platform::Image* image = NewImage();
    platform::LogCapture log;
    UIUtils::FillSpriteAsync(image, "Sprites/Common/reward_icon_gold");
    // The load has been started but no frame has run yet, so the image is gone when the sprite
    // arrives.
    SceneObject::DestroyImmediate(image->gameObject());
    for (int i = 0; i < 20; ++i) platform::MainLoop::Step(0.016f);
    // The caller does not wait for the load, so the error in the log is how the failure shows.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                             "the image was destroyed while Sprites/Common/reward_icon_gold"));
}
