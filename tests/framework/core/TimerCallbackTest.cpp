/*
 * Tests a callable wrapper that stores small callables inside itself and larger ones on the heap.
 * The use count of a captured shared pointer tells how many copies of the callable are alive, so a
 * copy or a missed release shows up as a wrong number.
 */
#include "framework/core/TimerCallback.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <utility>

using game::TimerCallback;

namespace {

// A callable holding a counter and `Pad` bytes more, so it fits the inline space or not.
template <size_t Pad>
struct Counting {
    std::shared_ptr<int> calls;
    std::array<char, Pad> pad{};
    void operator()() { ++*calls; }
};

template <size_t Pad>
void RunsMovesAndReleasesOnce() {
    auto calls = std::make_shared<int>(0);
    {
        TimerCallback first(Counting<Pad>{calls});
        // One owner is `calls`, the other the stored callable; the temporary it was made from is
        // gone.
        EXPECT_EQ(calls.use_count(), 2);
        first();
        TimerCallback second(std::move(first));
        EXPECT_FALSE(first);
        second();
        TimerCallback third;
        third = std::move(second);
        third();
        EXPECT_EQ(calls.use_count(), 2);  // moved, never copied
        EXPECT_EQ(*calls, 3);
        third = TimerCallback([] {});
        EXPECT_EQ(calls.use_count(), 1);  // released when replaced
    }
    EXPECT_EQ(calls.use_count(), 1);
}

}  // namespace

TEST(TimerCallbackTest, InlineAndHeapCallablesRunMoveAndReleaseTheirCapturesOnce) {
    // These stop the build if InlineSize changes so far that the two sizes no longer cover both
    // kinds of storage.
    static_assert(sizeof(Counting<8>) <= TimerCallback::InlineSize);
    static_assert(sizeof(Counting<200>) > TimerCallback::InlineSize);
    RunsMovesAndReleasesOnce<8>();
    RunsMovesAndReleasesOnce<200>();
}

TEST(TimerCallbackTest, EmptyFormsGiveAnEmptyCallback) {
    EXPECT_FALSE(TimerCallback());
    EXPECT_FALSE(TimerCallback(nullptr));
    // An empty std::function throws when called, so it must come out as an empty callback and not
    // be wrapped as something callable.
    EXPECT_FALSE(TimerCallback(std::function<void()>()));
    void (*none)() = nullptr;
    EXPECT_FALSE(TimerCallback(none));
    int calls = 0;
    std::function<void()> wrapped = [&calls] { ++calls; };
    TimerCallback copy(wrapped);
    copy();
    wrapped();
    EXPECT_EQ(calls, 2);
    copy = nullptr;
    EXPECT_FALSE(copy);
}
