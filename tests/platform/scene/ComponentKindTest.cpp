#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

using namespace platform;

namespace {
struct Drawn : Component {};
struct Shape : Drawn {};
struct Label final : Drawn {};
// An interface that is no component: a lookup by it crosses the class tree sideways.
struct Tappable {
    virtual ~Tappable() = default;
    virtual int Taps() const { return 1; }
};
struct TappableShape : Shape, Tappable {
    int Taps() const override { return 2; }
};
struct Plain : Component {};

PLATFORM_COMPONENT_KIND(TappableShape, "ComponentKindTestTappableShape");

class ComponentKindTest : public ::testing::Test {
protected:
    void SetUp() override { MainLoop::ResetWorld(); }
    void TearDown() override { MainLoop::ResetWorld(); }
};
}  // namespace

// The kept answers belong to each component's own class: components of classes that share a base
// answer alike where they share it and apart where they differ, asked in any order and again.
TEST_F(ComponentKindTest, EachClassAnswersForItselfWhateverWasAskedBefore) {
    auto* object = SceneObject::Create("o");
    Component* shape = object->AddComponent<Shape>();
    Component* label = object->AddComponent<Label>();
    Component* tappable = object->AddComponent<TappableShape>();
    Component* plain = object->AddComponent<Plain>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(shape->As<Drawn>(), static_cast<Drawn*>(static_cast<Shape*>(shape)));
        EXPECT_EQ(label->As<Drawn>(), static_cast<Drawn*>(static_cast<Label*>(label)));
        EXPECT_NE(tappable->As<Drawn>(), nullptr);
        EXPECT_EQ(plain->As<Drawn>(), nullptr);
        EXPECT_EQ(shape->As<Label>(), nullptr);
        EXPECT_NE(label->As<Label>(), nullptr);
        EXPECT_EQ(tappable->As<Label>(), nullptr);
        EXPECT_NE(tappable->As<Shape>(), nullptr);
        EXPECT_EQ(shape->As<Tappable>(), nullptr);
        ASSERT_NE(tappable->As<Tappable>(), nullptr);
        EXPECT_EQ(tappable->As<Tappable>()->Taps(), 2);  // the interface part of the object, not its start
        EXPECT_EQ(std::as_const(*plain).As<Component>(), plain);
    }
    // The lookups by base class find the first component that is one.
    EXPECT_EQ(object->GetComponent<Drawn>(), shape->As<Drawn>());
    EXPECT_EQ(object->GetComponent<Tappable>(), tappable->As<Tappable>());
    EXPECT_EQ(object->GetComponentsInChildren<Shape>().size(), 2u);
}

// A component made by the kind table, or made and added by hand without either, answers the same.
TEST_F(ComponentKindTest, ComponentsMadeAnyWayAnswerAlike) {
    auto* object = SceneObject::Create("o");
    auto* listed = object->AddComponent(ComponentRegistry::Create("ComponentKindTestTappableShape"));
    auto* byHand = object->AddComponent(std::make_shared<TappableShape>());
    for (Component* made : {listed, byHand}) {
        EXPECT_NE(made->As<Shape>(), nullptr);
        EXPECT_NE(made->As<Tappable>(), nullptr);
        EXPECT_EQ(made->As<Label>(), nullptr);
    }
}
