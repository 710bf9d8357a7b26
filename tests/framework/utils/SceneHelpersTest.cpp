/*
 * Tests helpers that show and hide scene objects, time particle effects and change whole subtrees.
 * Each test builds a few objects in an emptied world, calls the helpers and reads the outcome back
 * from the objects and their components. The hiding tests tell an object that is switched off from
 * one that stays active but is moved to another layer, culled or faded. The effect tests go from
 * the duration of one effect to the longest in a tree, both built with AddEffect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utils/ActiveUtils.h"
#include "framework/utils/EmitterEx.h"
#include "framework/utils/SceneObjectEx.h"
#include "platform/scene/MainLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"

using game::ActiveUtils;
using game::EmitterEx;
using game::SceneObjectEx;
using platform::MinMaxCurve;
using platform::ParticleSystem;
using platform::SceneObject;

namespace {
class SceneHelpersTest : public ::testing::Test {
protected:
    // The tests share one world, so it is emptied before and after each of them.
    void SetUp() override { platform::MainLoop::ResetWorld(); }
    void TearDown() override { platform::MainLoop::ResetWorld(); }
};

// Records the order in which objects go.
struct DestroyRecorder : platform::Component {
    // Has to be set before the object is destroyed, since OnDestroy writes through it unchecked.
    std::vector<std::string>* log = nullptr;
    void OnDestroy() override { log->push_back(gameObject()->Name()); }
};

// Adds an effect that plays once, with a constant start delay; a test that needs a loop sets
// main.loop afterwards.
ParticleSystem* AddEffect(SceneObject* object, float delay, float duration, MinMaxCurve lifetime,
                          float rate) {
    auto* effect = object->AddComponent<ParticleSystem>();
    effect->main.loop = false;
    effect->main.startDelay = MinMaxCurve::Constant(delay);
    effect->main.duration = duration;
    effect->main.startLifetime = lifetime;
    effect->emission.rateOverTime = rate;
    return effect;
}
}  // namespace

TEST_F(SceneHelpersTest, SetActiveActsOnlyOnAnExistingObjectWithAnotherState) {
    SceneObject* object = SceneObject::Create("Panel");
    ActiveUtils::SetActive(object, false);
    EXPECT_FALSE(object->ActiveSelf());
    ActiveUtils::SetActive(object, false);
    EXPECT_FALSE(object->ActiveSelf());
    ActiveUtils::SetActive(object->Handle(), true);
    EXPECT_TRUE(object->ActiveSelf());

    // The handle is taken while the object lives and then outlasts it, so the call has to notice
    // that its target is gone.
    platform::Weak<SceneObject> gone = object->Handle();
    SceneObject::DestroyImmediate(object);
    EXPECT_NO_THROW(ActiveUtils::SetActive(gone, false));
    EXPECT_NO_THROW(ActiveUtils::SetActive(static_cast<SceneObject*>(nullptr), true));
}

TEST_F(SceneHelpersTest, FastUiHidingMovesCanvasesOrCullsRenderers) {
    EXPECT_EQ(ActiveUtils::UILayer(), platform::Layers::NameToLayer("UI"));
    EXPECT_NE(ActiveUtils::UILayer(), ActiveUtils::HiddenLayer());

    SceneObject* screen = SceneObject::Create("Screen");
    screen->AddComponent<platform::Canvas>();
    SceneObject* nested = SceneObject::Create("Nested", screen);
    nested->AddComponent<platform::Canvas>();
    // With a Canvas on the object, hiding moves it and the nested Canvas to the hidden layer and
    // leaves the active flag set.
    ActiveUtils::SetUIActiveFast(screen, false);
    EXPECT_TRUE(screen->ActiveSelf());
    EXPECT_EQ(screen->Layer(), ActiveUtils::HiddenLayer());
    EXPECT_EQ(nested->Layer(), ActiveUtils::HiddenLayer());
    ActiveUtils::SetUIActiveFast(screen, true);
    EXPECT_EQ(nested->Layer(), ActiveUtils::UILayer());

    SceneObject* panel = SceneObject::Create("Panel");
    SceneObject* icon = SceneObject::Create("Icon", panel);
    auto* renderer = icon->AddComponent<platform::CanvasRenderer>();
    auto* image = icon->AddComponent<platform::Image>();
    // Without a Canvas the helper reaches the renderers below the panel instead and sets their
    // cull flag.
    ActiveUtils::SetUIActiveFast(panel, false);
    EXPECT_TRUE(renderer->cull);
    EXPECT_EQ(image->MaterialRebuilds(), 1);
    ActiveUtils::SetUIActiveFast(panel, true);
    EXPECT_FALSE(renderer->cull);

    panel->SetActive(false);
    ActiveUtils::SetUIActiveFast(panel, true);  // an inactive object just takes the flag
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(SceneHelpersTest, SlowUiHidingFadesThroughACanvasGroup) {
    SceneObject* panel = SceneObject::Create("Panel");
    // The panel has no CanvasGroup yet, so hiding has to add one. The component count of 1 at the
    // end shows that the second call reuses it.
    ActiveUtils::SetUIActiveSlow(panel, false);
    auto* group = panel->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    ActiveUtils::SetUIActiveSlow(panel, true);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_EQ(panel->Components().size(), 1u);
}

TEST_F(SceneHelpersTest, EffectDurations) {
    const MinMaxCurve oneToThree = MinMaxCurve::TwoConstants(1, 3);
    SceneObject* object = SceneObject::Create("Fx");
    ParticleSystem* effect = AddEffect(object, 0.5f, 4, oneToThree, 10);
    // Start delay plus the larger of duration and longest lifetime: 0.5 + max(4, 3) = 4.5.
    EXPECT_FLOAT_EQ(EmitterEx::GetDuration(*effect), 4.5f);
    effect->emission.rateOverTime = 0;
    // Without a rate over time the duration of 4 drops out and the lifetime alone counts: 0.5 + 3
    // = 3.5.
    EXPECT_FLOAT_EQ(EmitterEx::GetDuration(*effect), 3.5f);
    effect->main.startLifetime = MinMaxCurve::Constant(6);
    effect->emission.rateOverTime = 10;
    // Now the lifetime outlasts the duration: 0.5 + max(4, 6) = 6.5.
    EXPECT_FLOAT_EQ(EmitterEx::GetDuration(*effect), 6.5f);

    effect->main.loop = true;
    // A looping effect has no end and gives -1, unless the second argument asks for the length of
    // a single pass.
    EXPECT_FLOAT_EQ(EmitterEx::GetDuration(*effect), -1);
    EXPECT_FLOAT_EQ(EmitterEx::GetDuration(*effect, true), 6.5f);
    effect->emission.enabled = false;
    EXPECT_FLOAT_EQ(EmitterEx::GetDuration(*effect, true), 0);

    EXPECT_FLOAT_EQ(EmitterEx::GetMaxValue(MinMaxCurve::Constant(2)), 2);
    EXPECT_FLOAT_EQ(EmitterEx::GetMaxValue(oneToThree), 3);
    // For the curve modes the maximum is not worked out, and -1 says so.
    EXPECT_FLOAT_EQ(EmitterEx::GetMaxValue({MinMaxCurve::Mode::Curve}), -1);
    EXPECT_FLOAT_EQ(EmitterEx::GetMaxValue({MinMaxCurve::Mode::TwoCurves}), -1);
}

TEST_F(SceneHelpersTest, ParticleDurationOfATreeIsItsLongestEffect) {
    SceneObject* root = SceneObject::Create("Fx");
    EXPECT_FLOAT_EQ(SceneObjectEx::GetParticleDuration(root), -1);
    EXPECT_FLOAT_EQ(SceneObjectEx::GetParticleDuration(root, false), -1);

    AddEffect(root, 0, 1, MinMaxCurve::Constant(1), 10);
    SceneObject* spark = SceneObject::Create("Spark", root);
    AddEffect(spark, 0.5f, 2, MinMaxCurve::Constant(1), 10);
    SceneObject* hidden = SceneObject::Create("Hidden", spark);
    AddEffect(hidden, 0, 9, MinMaxCurve::Constant(1), 10);
    hidden->SetActive(false);

    // Root ends at 1 and Spark at 0.5 + 2 = 2.5; Hidden is inactive, so its 9 counts only when the
    // third argument is true. A false second argument looks at the root alone.
    EXPECT_FLOAT_EQ(SceneObjectEx::GetParticleDuration(root), 2.5f);
    EXPECT_FLOAT_EQ(SceneObjectEx::GetParticleDuration(root, true, true), 9);
    EXPECT_FLOAT_EQ(SceneObjectEx::GetParticleDuration(root, false), 1);

    spark->GetComponent<ParticleSystem>()->main.loop = true;
    EXPECT_FLOAT_EQ(SceneObjectEx::GetParticleDuration(root), 1);  // the looping one counts -1
    // The fourth argument gives the looping Spark its single-pass length again, so 2.5 is back as
    // the longest.
    EXPECT_FLOAT_EQ(SceneObjectEx::GetParticleDuration(root, true, false, true), 2.5f);
}

TEST_F(SceneHelpersTest, SubtreeHelpers) {
    std::vector<std::string> destroyed;
    SceneObject* root = SceneObject::Create("Root");
    for (const char* name : {"A", "B", "C"})
        SceneObject::Create(name, root)->AddComponent<DestroyRecorder>()->log = &destroyed;
    // Deep hangs below B, so the layer and the placement must reach two levels down. It carries no
    // recorder and adds no name to the log.
    SceneObject* deep = SceneObject::Create("Deep", root->Child(1));
    deep->localPosition = {1, 2, 3};
    deep->localEulerAngles = {0, 90, 0};
    deep->localScale = {2, 2, 2};

    SceneObjectEx::SetLayerRecursively(root, 5);
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(deep->Layer(), 5);
    SceneObjectEx::ResetPlacementRecursively(root);
    EXPECT_EQ(deep->localPosition, (platform::Vector3{}));
    EXPECT_EQ(deep->localEulerAngles, (platform::Vector3{}));
    EXPECT_EQ(deep->localScale, (platform::Vector3{1, 1, 1}));

    // Whichever argument is evaluated first adds the Canvas, and the other call must find that
    // same one.
    EXPECT_EQ(SceneObjectEx::GetOrAddComponent<platform::Canvas>(root),
              SceneObjectEx::GetOrAddComponent<platform::Canvas>(root));
    SceneObjectEx::RemoveAllChildrenImmediate(root);
    EXPECT_EQ(root->ChildCount(), 0u);
    // The reverse order shows that children are removed from the last to the first.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"C", "B", "A"}));
}
