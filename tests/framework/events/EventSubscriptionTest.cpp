/*
 * Checks that a subscription owns one handler on a multicast event and takes exactly that one off
 * when it is destroyed, reset or assigned over. Moving hands the handler on, so it is removed
 * once. AddAll puts the handlers of one event on another and ties them to an owner, so that the
 * subscriptions can be dropped even after the owner has died.
 */
#include "framework/events/EventSubscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using game::EventSubscription;
using Event = platform::Multicast<int>;
using Subscription = EventSubscription<int>;

namespace {

// An owner of an event, held the way scene objects are: shared, watched by weak pointers.
struct Owner {
    Event changed;
};

TEST(EventSubscriptionTest, TheHandlerComesOffWithItsSubscriptionOnly) {
    Event event;
    std::vector<int> heard;
    const auto kept = event.Add([&](int v) { heard.push_back(-v); });
    {
        Subscription held(event, event.Add([&](int v) { heard.push_back(v); }));
        event.Invoke(1);
    }
    event.Invoke(2);
    // 1 reaches both handlers in order, giving -1 and 1; 2 is sent after the inner scope has
    // ended, so only -2 is added.
    EXPECT_EQ(heard, (std::vector<int>{-1, 1, -2}));
    EXPECT_TRUE(event.Remove(kept)) << "the other handler stays";
}

TEST(EventSubscriptionTest, MovedAndResetSubscriptionsRemoveOnce) {
    Event event;
    int heard = 0;
    Subscription first(event, event.Add([&](int) { ++heard; }));
    Subscription second = std::move(first);
    first.Reset();
    event.Invoke(0);
    EXPECT_EQ(heard, 1) << "the moved-from subscription holds nothing";

    second = Subscription(event, event.Add([&](int) { heard += 10; }));
    // The old handler would add 1 here: a total of 11 means only the new one ran, 12 would mean
    // both did.
    event.Invoke(0);
    EXPECT_EQ(heard, 11) << "taking another handler drops the held one";
    second.Reset();
    event.Invoke(0);
    EXPECT_EQ(heard, 11);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventSubscriptionTest, ForwardedHandlersComeOffTheirTargetUnlessItsOwnerIsGone) {
    Event source;
    int heard = 0;
    source.Add([&](int v) { heard += v; });
    source.Add([&](int v) { heard += 100 * v; });

    auto owner = std::make_shared<Owner>();
    auto forwarded = Subscription::AddAll(owner->changed, source, owner);
    ASSERT_EQ(forwarded.size(), 2u);
    owner->changed.Invoke(1);
    EXPECT_EQ(heard, 101);
    forwarded.clear();
    EXPECT_FALSE(owner->changed.HasSubscribers());

    // The owner goes first: the subscriptions must not touch its event.
    forwarded = Subscription::AddAll(owner->changed, source, owner);
    owner.reset();
    forwarded.clear();
}

}  // namespace
