/*
 * Checks what a raise of an event does when its handlers change, destroy or fail the event while
 * it runs. A raise works on a snapshot taken at its start, so handlers added or removed meanwhile
 * count from the next raise. The tokens given by Add and AddAll take back just the handlers they
 * stand for. Handlers write to local lists and counters, which show who ran and in what order.
 */
#include "platform/core/Multicast.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::Multicast;

TEST(MulticastTest, ARaiseRunsTheHandlersAsTheyStoodWhenItBegan) {
    Multicast<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and reads it only during
    // the raise, when the real token is in place.
    Multicast<int>::Token second = 0;
    event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(second);
        event.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"}));
    // The first raise leaves first and one added handler. The second finds nothing left to remove
    // and adds another, which does not run yet, so the count is 3.
    EXPECT_EQ(event.Count(), 3u);
}

TEST(MulticastTest, ManyHandlersRunInOrderAndATokenRemovesExactlyItsOwn) {
    Multicast<> event;
    std::vector<int> order;
    std::vector<Multicast<>::Token> tokens;
    for (int i = 0; i < 20; ++i) tokens.push_back(event.Add([&order, i] { order.push_back(i); }));
    // A null handler is accepted, and the raise below runs without it showing in the order.
    event.Add(nullptr);
    EXPECT_TRUE(event.Remove(tokens[13]));
    EXPECT_FALSE(event.Remove(tokens[13]));
    event.Invoke();
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i)
        if (i != 13) expected.push_back(i);
    EXPECT_EQ(order, expected);
}

TEST(MulticastTest, AHandlerMayDestroyTheEventAndTheRestOfTheRaiseStillRuns) {
    for (int handlers : {2, 12}) {  // a snapshot on the stack and one on the heap
        auto event = std::make_unique<Multicast<const std::string&>>();
        std::vector<std::string> seen;
        // Destroys the event in the middle of its own Invoke, so the remaining handlers can run
        // only from what the raise itself holds.
        event->Add([&](const std::string&) { event.reset(); });
        for (int i = 1; i < handlers; ++i) {
            const std::string label(40, static_cast<char>('a' + i));
            event->Add([&seen, label](const std::string& text) { seen.push_back(text + label); });
        }
        event->Invoke("x");
        EXPECT_EQ(event, nullptr);
        ASSERT_EQ(seen.size(), static_cast<size_t>(handlers - 1));
        // The last handler has i = handlers - 1: with 12 handlers that is 11, so its label is made
        // of the letter 'l'.
        EXPECT_EQ(seen.back(), "x" + std::string(40, static_cast<char>('a' + handlers - 1)));
    }
}

TEST(MulticastTest, HandedOverHandlersRunOnTheOtherEventUntilTakenBack) {
    Multicast<int> source, target;
    int sum = 0;
    source.Add([&](int v) { sum += v; });
    source.Add([&](int v) { sum += 10 * v; });
    // The handlers are copied, not moved: source still counts 2 at the end. One raise of target
    // adds 1 + 10 = 11, and after RemoveAll a second raise adds nothing.
    const auto tokens = target.AddAll(source);
    target.Invoke(1);
    EXPECT_EQ(sum, 11);
    target.RemoveAll(tokens);
    target.Invoke(1);
    EXPECT_EQ(sum, 11);
    EXPECT_FALSE(target.HasSubscribers());
    EXPECT_EQ(source.Count(), 2u);
}

TEST(MulticastTest, AThrowingHandlerEndsTheRaiseAndLetsGoOfEveryHandlerItHeld) {
    // Under the leak checker a handler still held after the raise, or after the events, shows as a leak.
    for (int handlers : {1, 3, 12}) {  // a snapshot of one, on the stack and on the heap
        int ran = 0;
        auto event = std::make_unique<Multicast<int>>();
        event->Add([&ran](int) {
            ++ran;
            throw std::runtime_error("handler failed");
        });
        // A text of 40 characters does not fit the inline buffer of common std::string versions,
        // so each handler owns heap memory that a leak checker can notice.
        for (int i = 1; i < handlers; ++i) event->Add([&ran, label = std::string(40, 'x')](int) { ++ran; });
        Multicast<int> copy = *event;
        EXPECT_THROW(event->Invoke(1), std::runtime_error);
        // The throwing handler stands first, so it alone is counted. It is not removed by its
        // failure, and the copy's raise therefore throws again and brings the count to 2.
        EXPECT_EQ(ran, 1);
        event.reset();
        EXPECT_THROW(copy.Invoke(2), std::runtime_error) << "a copy runs the same handlers";
        EXPECT_EQ(ran, 2);
        EXPECT_EQ(copy.Count(), static_cast<size_t>(handlers));
    }
}
