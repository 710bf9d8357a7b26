/*
 * Drives small scene components through real frames: a test builds objects in a global world,
 * attaches the component, calls MainLoop::Step with a frame time and then reads the component, its
 * neighbours or the captured log. The fixture empties the world around each test, and a derived
 * fixture adds a camera, a target and a floating label. Components that need JSON settings are
 * configured before they are attached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/components/FindWhoRebuildUI.h"
#include "framework/components/FloatingText.h"
#include "framework/components/IrregularButton.h"
#include "framework/components/OffsetUVAnimation.h"
#include "framework/components/ScreenAutoRotation.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Collider.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Screen.h"
#include "platform/scene/MainLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRebuildQueues.h"

using namespace game;
using platform::LogCapture;
using platform::MainLoop;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {
class SceneHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Objects left by another test would be stepped along with this one's and could add to its
        // log counts.
        MainLoop::ResetWorld();
    }
    void TearDown() override {
        MainLoop::ResetWorld();
    }
};
}  // namespace

TEST_F(SceneHelperTest, ScreenAutoRotationAllowsOnlyTheLandscapeOrientations) {
    SceneObject::Create("screen")->AddComponent<ScreenAutoRotation>();
    MainLoop::Step(0.1f);
    using platform::Screen;
    EXPECT_EQ(Screen::Current().orientation, platform::ScreenOrientation::AutoRotation);
    EXPECT_TRUE(Screen::Current().autorotateToLandscapeLeft && Screen::Current().autorotateToLandscapeRight);
    EXPECT_FALSE(Screen::Current().autorotateToPortrait || Screen::Current().autorotateToPortraitUpsideDown);
}

TEST_F(SceneHelperTest, IrregularButtonGivesItsThresholdToThePicture) {
    auto* object = SceneObject::Create("button");
    auto* image = object->AddComponent<platform::Image>();
    auto button = std::make_shared<IrregularButton>();
    button->Configure({{"alpahThreshold", 0.3}});
    // The Image and the threshold are in place before the button is attached. No frame runs before
    // the check, so attaching alone must hand the value over.
    object->AddComponent(button);
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.3f);
    SceneObject::Create("no picture")->AddComponent<IrregularButton>();  // nothing to set
}

TEST_F(SceneHelperTest, OffsetUVAnimationWaitsForItsDelayThenScrollsOnScaledTime) {
    auto* object = SceneObject::Create("water");
    auto* renderer = object->AddComponent<platform::Renderer>();
    auto animation = std::make_shared<OffsetUVAnimation>();
    animation->Configure({{"offsetSpeedX", 2}, {"offsetSpeedY", 0}, {"delay", 1}});
    object->AddComponent(animation);
    LogCapture log;
    // Starts in the first frame, at 0.25 s; at 1.25 s the delay has run out, but not yet passed.
    for (int i = 0; i < 5; ++i) MainLoop::Step(0.25f);
    EXPECT_TRUE(log.Contains("OffsetUVAnimation, target: "));
    EXPECT_EQ(renderer->GetTextureOffset("_BaseMap"), (Vector2{0, 0}));
    EXPECT_EQ(animation->offset, (Vector2{0, 0}));
    MainLoop::Step(0.25f);  // 0.25 s past the delay
    // Speed 2 times the 0.25 s of this frame gives 0.5. The second spent waiting adds nothing, or
    // the offset would be 2.5.
    EXPECT_EQ(renderer->GetTextureOffset("_BaseMap"), (Vector2{0.5f, 0}));
    platform::Time::SetTimeScale(0.5f);
    MainLoop::Step(1);
    // At half speed the 1 s frame counts as 0.5 s: 0.5 + 2 * 0.5 = 1.5. Unscaled time would give
    // 2.5.
    EXPECT_EQ(renderer->GetTextureOffset("_BaseMap"), (Vector2{1.5f, 0}));
    platform::Time::SetTimeScale(1);
}

TEST_F(SceneHelperTest, OffsetUVAnimationWithoutARendererDoesNothing) {
    auto* animation = SceneObject::Create("plain")->AddComponent<OffsetUVAnimation>();
    for (int i = 0; i < 10; ++i) MainLoop::Step(0.5f);
    EXPECT_EQ(animation->offset, (Vector2{0, 0}));
}

namespace {
// A camera at the origin showing 5 units above and below the centre of a 1280 x 720 screen:
// 72 pixels per unit, the origin at (640, 360).
struct FloatingTextScene : SceneHelperTest {
    void SetUp() override {
        // The base clears the world, so it has to run before the objects below are created in it.
        SceneHelperTest::SetUp();
        camera = SceneObject::Create("Camera")->AddComponent<platform::Camera>();
        target = SceneObject::Create("Hero");
        target->localPosition = {2, 1, 0};
        label = FloatingText::Create();
        label->SetCamera(camera);
        label->SetTarget(target);
    }
    Vector3 LabelPosition() const { return label->gameObject()->Position(); }
    platform::Camera* camera = nullptr;
    SceneObject* target = nullptr;
    FloatingText* label = nullptr;
};
}  // namespace

TEST_F(FloatingTextScene, TargetWithoutColliderIsFollowedByItsPositionAndLoggedEachFrame) {
    LogCapture log;
    MainLoop::Step(0.1f);
    // The target at (2, 1) lies 2 * 72 = 144 pixels right of the screen centre and 72 above it.
    // The last 30 is the label's default upward offset, giving (784, 462).
    EXPECT_EQ(LabelPosition(), (Vector3{640 + 144, 360 + 72 + 30, 0}));
    target->localPosition = {0, 0, 0};
    MainLoop::Step(0.1f);
    EXPECT_EQ(LabelPosition(), (Vector3{640, 390, 0}));
    EXPECT_EQ(log.Count(platform::LogLevel::Info), 2u);
    EXPECT_TRUE(log.Contains("Hero has no collider"));
}

TEST_F(FloatingTextScene, LabelSitsAboveTheColliderOfTheMeasuredKind) {
    auto* box = target->AddComponent<platform::Collider>();
    box->size = {1, 2, 1};
    LogCapture log;
    MainLoop::Step(0.1f);
    // The box is 2 high around the target's y of 1, so its top is at 1 + 1 = 2. This is a world
    // position, without the pixel offset.
    EXPECT_EQ(label->CaculatePosition(), (Vector3{2, 2, 0}));
    EXPECT_EQ(LabelPosition(), (Vector3{784, 360 + 144 + 30, 0}));
    label->SetModelType(ObjectType::Type2D);
    // Replaces the default offset and does not add to it: in the last check the 30 pixels upward
    // are gone and 10 to the right take their place.
    label->SetOffsetPos({10, 0});
    EXPECT_EQ(label->CaculatePosition(), (Vector3{2, 1, 0}));  // no 2D collider: the position
    EXPECT_TRUE(log.Contains("Hero has no 2D collider"));
    target->AddComponent<platform::Collider2D>()->offset = {0, 1};
    MainLoop::Step(0.1f);
    // Target y 1, collider offset 1 and half of the default height of 1 make 2.5 units, so y is
    // 360 + 180 = 540.
    EXPECT_EQ(LabelPosition(), (Vector3{784 + 10, 360 + 72 * 2.5f, 0}));
}

TEST_F(FloatingTextScene, WithoutTargetOrCameraTheLabelStays) {
    label->SetTarget(nullptr);
    MainLoop::Step(0.1f);
    // SetUp runs no frame, so this is where the label was created; placing it even once would have
    // moved it.
    EXPECT_EQ(LabelPosition(), (Vector3{0, 0, 0}));
    label->SetTarget(target);
    // The target is back, which leaves the destroyed camera as the only reason to stay put. The
    // label was given that camera by pointer and must notice that it is gone.
    SceneObject::DestroyImmediate(camera->gameObject());
    MainLoop::Step(0.1f);
    EXPECT_EQ(LabelPosition(), (Vector3{0, 0, 0}));
}

TEST_F(FloatingTextScene, CreateReusesTheOneCanvasAndAddsALabel) {
    FloatingText* second = FloatingText::Create();
    SceneObject* canvas = SceneObject::FindByName("FloatingText");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->GetComponent<platform::Canvas>(), nullptr);
    // SetUp made the first label; a second canvas would leave only one child under the one found
    // by name.
    EXPECT_EQ(canvas->ChildCount(), 2u);
    EXPECT_EQ(second->gameObject()->Parent(), canvas);
    auto* text = second->gameObject()->GetComponent<platform::Text>();
    EXPECT_EQ(text->fontSize, 30);
    EXPECT_EQ(second->gameObject()->GetComponent<platform::RectTransform>()->sizeDelta, (Vector2{160, 50}));
    second->SetTextValue("-12");
    EXPECT_EQ(text->text, "-12");
    EXPECT_EQ(second->TextValue(), "-12");
}

TEST_F(SceneHelperTest, FindWhoRebuildUILogsEachQueuedElementWithItsCanvas) {
    auto* root = SceneObject::Create("Root");
    root->AddComponent<platform::Canvas>();
    auto* label = SceneObject::Create("Label", SceneObject::Create("Panel", root))->AddComponent<platform::Text>();
    auto* loose = SceneObject::Create("Loose")->AddComponent<platform::RectTransform>();
    auto* stray = SceneObject::Create("Stray")->AddComponent<platform::Image>();
    auto* gone = SceneObject::Create("Gone")->AddComponent<platform::Image>();
    SceneObject::Create("diagnostic")->AddComponent<FindWhoRebuildUI>();
    platform::UiRebuildQueues::MarkLayout(*loose);
    platform::UiRebuildQueues::MarkLayout(*gone);
    label->SetVerticesDirty();
    stray->SetMaterialDirty();
    // Destroyed while still queued: the report has to pass it over, which is why four marks give
    // three lines.
    SceneObject::DestroyImmediate(gone->gameObject());
    LogCapture log;
    MainLoop::Step(0.1f);
    ASSERT_EQ(log.Lines().size(), 3u);
    // The object's path comes first and the name of its canvas follows in the middle of the text,
    // empty when no canvas is above it. Layout entries are reported before graphic ones, whatever
    // order they were marked in.
    EXPECT_EQ(log.Lines()[0].message, "/Loose引起网格重建");
    EXPECT_EQ(log.Lines()[1].message, "/Root/Panel/Label引起Root网格重建");
    EXPECT_EQ(log.Lines()[2].message, "/Stray引起网格重建");
    MainLoop::Step(0.1f);  // the queues were worked off at the end of the frame
    EXPECT_EQ(log.Lines().size(), 3u);
}
