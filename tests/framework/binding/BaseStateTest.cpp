/*
 * Checks how state objects expose their members by name and remember which ones were set. The
 * macro tables feed a member map shared by the instances of a class; SetValue writes through that
 * map and appends the name to a queue, which GetPropertyChange empties one name at a time. Tests
 * set members, drain the queue and compare the names in order. The store test at the end shows
 * that a state lives on in one store per state class.
 */
#include "framework/binding/BaseState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/binding/StateFactory.h"
#include "framework/binding/StateMemberTable.h"
#include "framework/binding/Store.h"
#include "framework/binding/TestProps.h"

using namespace game;

namespace {
// A state with a field, an ignored field and a property with a setter.
struct ScoreProps : BaseProps {
    int score = 0;
    std::string secret = "hidden";
    int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    // Not listed in the member table, so it can be reached by name only through Level.
    int level_ = 1;
};
// The order here does not fix the map order: Level is listed before score, but fields are placed
// ahead of properties.
GAME_STATE_MEMBERS(ScoreProps, BaseProps, {
    Property<BaseState>("Level", &ScoreProps::Level, &ScoreProps::SetLevel),
    Field<BaseState>("score", &ScoreProps::score),
    IgnoreAttribute::On(Field<BaseState>("secret", &ScoreProps::secret)),
});

// Reading a name also removes it, so a second call without new sets returns an empty list.
std::vector<std::string> Drain(BaseState& state) {
    std::vector<std::string> names;
    while (auto name = state.GetPropertyChange()) names.push_back(*name);
    return names;
}
}  // namespace

TEST(BaseState, MembersAreFieldsThenPropertiesOwnClassFirstAndSharedPerClass) {
    TestProps props;
    EXPECT_EQ(props.PropMap().Names(), (std::vector<std::string>{"name", "ComponentType", "Source"}));
    ScoreProps a, b;
    // Fields come first, the class's own (score) before the inherited one (ComponentType), and
    // then properties in the same way (Level, Source). The ignored secret is left out.
    EXPECT_EQ(a.PropMap().Names(), (std::vector<std::string>{"score", "ComponentType", "Level", "Source"}));
    EXPECT_EQ(&a.PropMap(), &b.PropMap());
    EXPECT_EQ(StateFactory::GetCache(typeid(ScoreProps)).get(), &a.PropMap());
    // Asking for a type that has no member map gives null and does not create one.
    EXPECT_EQ(StateFactory::GetCache(typeid(int)), nullptr);
}

TEST(BaseState, SetValueWritesKnownMembersAndQueuesEverySet) {
    ScoreProps state;
    state.SetValue("score", 5);
    state.SetValue("Level", 3);
    state.SetValue("score", 5);  // unchanged value, queued again
    // An unknown name is dropped without an exception and without an entry in the queue.
    state.SetValue("missing", 1);
    EXPECT_EQ(state.score, 5);
    EXPECT_EQ(state.Level(), 3);
    EXPECT_EQ(std::any_cast<int>(state.GetValue("Level")), 3);
    EXPECT_EQ(std::any_cast<int>(state.GetValue("Source")), -1);
    EXPECT_FALSE(state.GetValue("missing").has_value());
    EXPECT_TRUE(state.IsChanged());
    EXPECT_EQ(Drain(state), (std::vector<std::string>{"score", "Level", "score"}));
    EXPECT_FALSE(state.IsChanged());
    EXPECT_EQ(state.GetPropertyChange(), std::nullopt);
}

TEST(BaseState, IgnoredMemberIsNeitherReadNorRecorded) {
    ScoreProps state;
    EXPECT_FALSE(state.GetValue("secret").has_value());
    // The type is right, so it is the ignore mark alone that stops this write, and it does so
    // silently.
    state.SetValue("secret", std::string("shown"));
    EXPECT_EQ(state.secret, "hidden");
    EXPECT_FALSE(state.IsChanged());
}

namespace {
// A state whose base marks a property that the derived class declares again, as an override does.
struct BadgeProps : BaseProps {
    int Rank() const { return 3; }
    int Stars() const { return 5; }
};
struct ShinyBadgeProps : BadgeProps {
    int Rank() const { return 4; }
    std::string secret;
};
GAME_STATE_MEMBERS(BadgeProps, BaseProps, {
    IgnoreAttribute::On(Property<BaseState>("Rank", &BadgeProps::Rank)),
    Property<BaseState>("Stars", &BadgeProps::Stars),
});
// Rank carries no mark here but inherits the one set on BadgeProps. The name secret is ignored in
// ScoreProps, which has no effect on this class because the two are unrelated.
GAME_STATE_MEMBERS(ShinyBadgeProps, BadgeProps, {
    Property<BaseState>("Rank", &ShinyBadgeProps::Rank),
    Field<BaseState>("secret", &ShinyBadgeProps::secret),
});
}  // namespace

TEST(BaseState, AnOverriddenPropertyKeepsItsBasesIgnoreMark) {
    ShinyBadgeProps state;
    EXPECT_FALSE(state.GetValue("Rank").has_value());
    EXPECT_EQ(std::any_cast<int>(state.GetValue("Stars")), 5);
    EXPECT_TRUE(state.GetValue("secret").has_value());  // only the marked name, only properties
}

TEST(BaseState, WrongTypeOrReadOnlyMemberFailsWithoutQueueing) {
    ScoreProps state;
    // The value must hold exactly an int. The cast fails before the name is queued, so the state
    // does not report a change that never happened.
    EXPECT_THROW(state.SetValue("score", std::string("five")), std::bad_any_cast);
    // An int is the right type for Source; it fails because the property has no setter.
    EXPECT_THROW(state.SetValue("Source", 3), std::invalid_argument);
    EXPECT_FALSE(state.IsChanged());
}

TEST(BaseState, AllChangedQueuesEveryMemberInMapOrder) {
    ScoreProps state;
    state.SetValue("score", 1);
    // The queue already holds "score" at this point, yet the drain shows it only once, so this
    // call replaces what was queued and does not add to it.
    state.SetAllPropertyChanged();
    EXPECT_EQ(Drain(state), (std::vector<std::string>{"score", "ComponentType", "Level", "Source"}));
}

TEST(BaseState, CloneCopiesValuesAndSharesTheChangeQueue) {
    ScoreProps state;
    state.SetValue("score", 7);
    auto copy = state.Clone();
    auto* typed = dynamic_cast<ScoreProps*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->score, 7);
    EXPECT_EQ(&typed->PropMap(), &state.PropMap());
    // Values are separate after cloning but the queue is common: the two names drained below are
    // one set on the original and one on the copy, and draining the original leaves the copy
    // unchanged too.
    copy->SetValue("score", 9);
    EXPECT_EQ(state.score, 7);
    EXPECT_EQ(Drain(state), (std::vector<std::string>{"score", "score"}));
    EXPECT_FALSE(copy->IsChanged());
}

TEST(Store, OneStorePerStateClassWithAFreshState) {
    auto& first = Store<>::CreateStore<TestProps>();
    first.state.name = "kept";
    // A second call returns the existing store, so its state keeps the name given above.
    EXPECT_EQ(&Store<>::CreateStore<TestProps>(), &first);
    EXPECT_EQ(Store<>::CreateStore<TestProps>().state.name, "kept");
    EXPECT_EQ(Store<>::CreateStore<ScoreProps>().state.score, 0);
    EXPECT_EQ(first.maxStateCacheNum, 20);
}
