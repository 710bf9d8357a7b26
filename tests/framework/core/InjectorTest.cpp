/*
 * Checks how an Injector answers a request for a type: from its own binding, with itself when
 * asked for Injector, from its parent, or by creating the object when the first constructor
 * argument is true. If none of these applies, it throws. Objects made on demand are kept, so later
 * requests share them. Inject uses the same lookup to fill the fields registered with
 * GAME_INJECT_FIELDS, in the order they are listed.
 */
#include "framework/core/Injector.h"

#include <gtest/gtest.h>

using game::Injector;
using game::InjectorException;

namespace {
struct StageController : game::IInjectable {
    // Keeps counting from test to test, so a test sets it to 0 before it compares.
    static inline int constructed = 0;
    StageController() { ++constructed; }
};
struct ShopController : game::IInjectable {};

struct Screen {
    virtual ~Screen() = default;
    std::shared_ptr<StageController> stage;
    std::shared_ptr<ShopController> shop;
    std::shared_ptr<StageController> unmarked;
};
// The order matters: the partial fill in the last test expects `stage` to be set before `shop`
// fails. `unmarked` has the same type as `stage` but is not listed, so it must stay null.
GAME_INJECT_FIELDS(Screen, {game::Inject(&Screen::stage), game::Inject(&Screen::shop)});

struct Plain {
    virtual ~Plain() = default;
    int value = 3;
};
}  // namespace

TEST(Injector, RootCreatesOnFirstRequestAndKeepsTheObject) {
    auto root = std::make_shared<Injector>(true, nullptr);
    StageController::constructed = 0;
    auto a = root->GetInstance<StageController>();
    auto b = root->GetInstance<StageController>();
    EXPECT_EQ(a, b);
    EXPECT_EQ(StageController::constructed, 1);
    EXPECT_EQ(root->GetInstance<Injector>(), root);
}

TEST(Injector, FindsItselfWhetherOrNotASharedPointerHoldsIt) {
    Injector local(true, nullptr);  // a member or a local, held by no shared pointer
    // Compared by address, because the returned pointer must not own a local: deleting it when the
    // pointer goes would destroy a stack object.
    EXPECT_EQ(local.GetInstance<Injector>().get(), &local);
    auto shared = std::make_shared<Injector>(false, nullptr);
    auto self = shared->GetInstance<Injector>();
    EXPECT_EQ(self, shared);
    EXPECT_EQ(shared.use_count(), 2);  // the held one hands out a pointer that shares ownership
    auto other = std::make_shared<Injector>(false, nullptr);
    local.Bind<Injector>(other);
    EXPECT_EQ(local.GetInstance<Injector>(), other);  // a binding of the class wins
}

TEST(Injector, EmptyBindingYieldsNothingAndIsNotCreated) {
    auto root = std::make_shared<Injector>(true, nullptr);
    StageController::constructed = 0;
    // A binding to null still counts as a binding: the lookup ends there, and even an auto-binding
    // root creates no object in its place.
    root->Bind<StageController>(nullptr);
    EXPECT_EQ(root->GetInstance<StageController>(), nullptr);
    EXPECT_EQ(StageController::constructed, 0);
}

TEST(Injector, ChildRefersMissesToTheParentWhichBindsTheObject) {
    auto parent = std::make_shared<Injector>(true, nullptr);
    auto child = std::make_shared<Injector>(false, parent);
    auto viaChild = child->GetInstance<ShopController>();
    EXPECT_EQ(viaChild, parent->GetInstance<ShopController>());
    // Bound in the parent only: a second child sees the same object.
    auto other = std::make_shared<Injector>(false, parent);
    EXPECT_EQ(other->GetInstance<ShopController>(), viaChild);
}

TEST(Injector, NonAutoBindingInjectorWithoutParentThrowsWithTheTypeName) {
    auto strict = std::make_shared<Injector>(false, nullptr);
    try {
        strict->GetInstance<ShopController>();
        FAIL() << "expected InjectorException";
    } catch (const InjectorException& e) {
        EXPECT_STREQ(e.what(), "Could not get {anonymous}::ShopController from injector");
    }
}

TEST(Injector, InjectFillsOnlyMarkedFieldsAndStopsAtTheFirstFailure) {
    auto root = std::make_shared<Injector>(true, nullptr);
    Screen screen;
    root->Inject(screen);
    EXPECT_EQ(screen.stage, root->GetInstance<StageController>());
    EXPECT_EQ(screen.shop, root->GetInstance<ShopController>());
    EXPECT_EQ(screen.unmarked, nullptr);

    Plain plain;
    root->Inject(plain);  // no marked fields: nothing happens
    EXPECT_EQ(plain.value, 3);

    auto strict = std::make_shared<Injector>(false, nullptr);
    auto stage = std::make_shared<StageController>();
    strict->Bind(stage);
    Screen partial;
    EXPECT_THROW(strict->Inject(partial), InjectorException);
    EXPECT_EQ(partial.stage, stage);  // set before the failing field
    EXPECT_EQ(partial.shop, nullptr);
}
