#include "framework/core/TimerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ServiceRegistry.h"
#include "platform/core/Time.h"

using game::TimerManager;
using platform::Time;

namespace {
class TimerManagerTest : public ::testing::Test {
protected:
    void TearDown() override { platform::ResetServices(); }
    TimerManager& timers() { return TimerManager::Instance(); }
    void Frame(float dt) {
        Time::BeginFrame(dt);
        timers().Update();
    }
};
}  // namespace

TEST_F(TimerManagerTest, IdsCountFromOneAcrossAllForms) {
    EXPECT_EQ(timers().AddTimer([] {}), 1);
    EXPECT_EQ(timers().AddTimer(1.0f, [] {}), 2);
    EXPECT_EQ(timers().AddTimer(1.0f, 2, [] {}, nullptr), 3);
    EXPECT_EQ(timers().Once(0.5f, [] {}), 4);
    timers().RemoveTimer(4);
    Frame(0.1f);
    EXPECT_EQ(timers().Once(0.5f, [] {}), 5);  // never reused
}

TEST_F(TimerManagerTest, OnceFiresWhenAccumulatedTimeReachesIntervalThenLeaves) {
    int fired = 0;
    int id = timers().Once(0.5f, [&] { ++fired; });
    Frame(0.2f);
    Frame(0.2f);
    EXPECT_EQ(fired, 0);
    Frame(0.2f);  // 0.6 s accumulated
    EXPECT_EQ(fired, 1);
    ASSERT_NE(timers().GetTimer(id), nullptr);
    EXPECT_FALSE(timers().GetTimer(id)->isActive);
    Frame(0.2f);
    EXPECT_EQ(timers().GetTimer(id), nullptr);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerManagerTest, LongFrameFiresOnceAndDropsTheExcess) {
    int fired = 0;
    timers().AddTimer(1.0f, [&] { ++fired; });
    Frame(5.0f);
    EXPECT_EQ(fired, 1);
    Frame(0.9f);
    EXPECT_EQ(fired, 1);
    Frame(0.1f);
    EXPECT_EQ(fired, 2);
}

TEST_F(TimerManagerTest, CountedTimerRunsCallbackThenCompletionInTheSameFrame) {
    std::vector<std::string> events;
    timers().AddTimer(1.0f, 3, [&] { events.push_back("f"); }, [&] { events.push_back("g"); });
    for (int i = 0; i < 3; ++i) Frame(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"f", "f", "f", "g"}));
    Frame(1.0f);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(timers().Count(), 0u);
}

TEST_F(TimerManagerTest, ZeroOrNegativeTicksNeverComplete) {
    int completed = 0, fired = 0;
    timers().AddTimer(0.5f, 0, [&] { ++fired; }, [&] { ++completed; });
    timers().AddTimer(0.5f, -2, [&] { ++fired; }, [&] { ++completed; });
    for (int i = 0; i < 10; ++i) Frame(0.5f);
    EXPECT_EQ(fired, 20);
    EXPECT_EQ(completed, 0);
}

TEST_F(TimerManagerTest, TimerAddedByACallbackWithZeroIntervalFiresInTheSameFrame) {
    int inner = 0;
    timers().Once(0.0f, [&] { timers().AddTimer(0.0f, [&] { ++inner; }); });
    Frame(0.016f);
    EXPECT_EQ(inner, 1);
}

TEST_F(TimerManagerTest, RemovalDuringTheWalkTakesEffectFromTheNextFrame) {
    int later = 0;
    int laterId = 0;
    timers().AddTimer(0.0f, [&] { timers().RemoveTimer(laterId); });
    laterId = timers().AddTimer(0.0f, [&] { ++later; });
    Frame(0.1f);
    EXPECT_EQ(later, 1);
    Frame(0.1f);
    EXPECT_EQ(later, 1);
    // Removing 0, unknown or already removed ids is harmless.
    timers().RemoveTimer(0);
    timers().RemoveTimer(laterId);
    timers().RemoveTimer(999);
    Frame(0.1f);
    EXPECT_EQ(timers().Count(), 1u);
}

TEST_F(TimerManagerTest, TimeScaleZeroStopsIntervalsButNotFrameOrZeroIntervalTimers) {
    int interval = 0, frame = 0, zero = 0;
    timers().AddTimer(0.1f, [&] { ++interval; });
    timers().AddTimer([&] { ++frame; });
    timers().AddTimer(0.0f, [&] { ++zero; });
    Time::SetTimeScale(0);
    for (int i = 0; i < 5; ++i) Frame(1.0f);
    EXPECT_EQ(interval, 0);
    EXPECT_EQ(frame, 5);
    EXPECT_EQ(zero, 5);
}

TEST_F(TimerManagerTest, AFailingCallbackEndsThisFramesWalkAndTheRestRunNextFrame) {
    int after = 0;
    bool fail = true;
    timers().AddTimer(0.0f, [&] {
        if (fail) {
            fail = false;
            throw std::runtime_error("boom");
        }
    });
    timers().AddTimer(0.0f, [&] { ++after; });
    Time::BeginFrame(0.1f);
    EXPECT_THROW(timers().Update(), std::runtime_error);
    EXPECT_EQ(after, 0);
    Frame(0.1f);
    EXPECT_EQ(after, 1);
}

TEST_F(TimerManagerTest, ScatteredRemovalsAmongManyTimersKeepTheRestInOrderAndFindable) {
    constexpr int Total = 300;
    std::vector<int> order;
    for (int i = 1; i <= Total; ++i) timers().AddTimer(0.0f, [&order, i] { order.push_back(i); });
    std::vector<int> expected;
    for (int i = 1; i <= Total; ++i) expected.push_back(i);
    // Each round removes more than half of what is left, in a scattered order and with repeats.
    for (int step : {2, 3, 5}) {
        for (int i = static_cast<int>(expected.size()) - 1; i >= 0; --i)
            if (i % step != 0) timers().RemoveTimer(expected[static_cast<size_t>(i)]);
        timers().RemoveTimer(expected[1]);
        std::vector<int> kept;
        for (size_t i = 0; i < expected.size(); ++i)
            if (i % static_cast<size_t>(step) == 0) kept.push_back(expected[i]);
        order.clear();
        Frame(0.1f);
        EXPECT_EQ(order, kept) << "after removing all but every " << step << "th";
        EXPECT_EQ(timers().Count(), kept.size());
        for (int id : kept) {
            ASSERT_NE(timers().GetTimer(id), nullptr);
            EXPECT_EQ(timers().GetTimer(id)->id, id);
        }
        for (int id : expected) {
            const bool removed = std::find(kept.begin(), kept.end(), id) == kept.end();
            EXPECT_EQ(timers().GetTimer(id) == nullptr, removed) << "timer " << id;
        }
        expected = kept;
    }
    EXPECT_EQ(timers().Once(1.0f, [] {}), Total + 1);
}

TEST_F(TimerManagerTest, ACallbackThatAddsManyTimersKeepsItsOwnStateAndStaysRegistered) {
    std::vector<int> seen;
    const std::vector<int> mine{7, 8, 9};
    int runs = 0;
    timers().AddTimer(0.0f, [&, mine] {
        if (runs++ == 0)
            for (int i = 0; i < 1000; ++i) timers().Once(1.0f, [] {});
        seen = mine;  // read after the arrays grew under this callback
    });
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(seen, mine);
}

TEST_F(TimerManagerTest, AFailingCallbackStaysRegisteredAndRunsAgainNextFrame) {
    int runs = 0;
    timers().AddTimer(0.0f, [&] {
        if (++runs == 1) throw std::runtime_error("boom");
    });
    Time::BeginFrame(0.1f);
    EXPECT_THROW(timers().Update(), std::runtime_error);
    Frame(0.1f);
    EXPECT_EQ(runs, 2);
}

// A callback that empties or destroys the service goes on using its own captures, and the walk
// stops without touching what was freed (the sanitiser build reports any such read).
TEST_F(TimerManagerTest, ACallbackMayEmptyOrDestroyTheServiceUnderItsOwnWalk) {
    struct Case {
        const char* name;
        std::function<void()> end;
        bool completion;
    };
    const std::vector<Case> cases{
        {"Destroy from the callback", [] { TimerManager::Instance().Destroy(); }, false},
        {"instance dropped from the callback", [] { TimerManager::ResetInstance(); }, false},
        {"Destroy from the completion", [] { TimerManager::Instance().Destroy(); }, true},
        {"instance dropped from the completion", [] { TimerManager::ResetInstance(); }, true},
    };
    for (const Case& c : cases) {
        TimerManager::ResetInstance();
        const std::string label(64, 'x');
        std::string copied;
        int later = 0;
        auto ending = [&copied, label, end = c.end] {
            end();
            copied = label;
        };
        if (c.completion)
            timers().AddTimer(0.0f, 1, [] {}, ending);
        else
            timers().AddTimer(0.0f, ending);
        timers().AddTimer(0.0f, [&later] { ++later; });
        Frame(0.1f);
        EXPECT_EQ(copied, label) << c.name;
        EXPECT_EQ(later, 0) << c.name;
        EXPECT_EQ(timers().Count(), 0u) << c.name;
        timers().AddTimer(0.0f, [&later] { ++later; });
        Frame(0.1f);
        EXPECT_EQ(later, 1) << c.name;
    }
}

// A callback that pumps the service itself is passed by in the nested walk, and when that walk
// applies the removal of the callback's own timer, the callback is freed only once it returns: it
// goes on using its captures (the sanitiser build reports any read of freed memory).
TEST_F(TimerManagerTest, ANestedUpdateNeitherRerunsNorFreesTheRunningCallback) {
    const std::string label(40, 'x');
    std::string copied;
    int runs = 0, other = 0, self = 0;
    self = timers().AddTimer(0.0f, [&, label] {
        ++runs;
        if (runs == 2) timers().RemoveTimer(self);
        if (runs <= 2) timers().Update();
        copied = label;
    });
    timers().AddTimer(0.0f, [&other] { ++other; });
    Frame(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(other, 2);  // in the nested walk and in this one
    Frame(0.1f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(copied, label);
    EXPECT_EQ(timers().Count(), 1u);
    Frame(0.1f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(other, 5);
}

namespace {
// The service as it is meant to behave, frame by frame: every live interval timer adds the frame
// time to its sum and fires when the sum is no longer below its interval, in id order.
struct PlainTimers {
    struct Timer {
        int id;
        float interval;
        float last = 0;
    };
    std::vector<Timer> timers;
    std::vector<int> Frame(float dt) {
        std::vector<int> fired;
        for (auto& timer : timers) {
            timer.last += dt;
            if (timer.last < timer.interval) continue;
            timer.last = 0;
            fired.push_back(timer.id);
        }
        return fired;
    }
};
}  // namespace

// Intervals that frame times add up to exactly, nearly or never, over runs of frame times that
// change (a time scale of zero and back among them): every frame fires the very timers the plain
// per-frame sum fires, in the same order.
TEST_F(TimerManagerTest, FiresOnTheFramesThePlainPerFrameSumReachesItsInterval) {
    const std::vector<float> intervals{0.0f, 1.0f / 60, 0.1f, 1.0f / 3, 0.5f, 0.7f, 1.0f, 1.3f, 2.0f, 2.5f, 10.0f};
    const std::vector<std::pair<float, int>> runs{
        {1.0f / 60, 700}, {1.0f / 30, 50}, {0.0f, 20}, {1.0f / 60, 90}, {0.016f, 120}, {1.0f / 15, 60}};
    PlainTimers plain;
    std::vector<int> fired;
    for (float interval : intervals) {
        const int id = static_cast<int>(plain.timers.size()) + 1;
        ASSERT_EQ(timers().AddTimer(interval, [&fired, id] { fired.push_back(id); }), id);
        plain.timers.push_back({id, interval});
    }
    int frame = 0;
    for (auto [dt, frames] : runs)
        for (int i = 0; i < frames; ++i, ++frame) {
            fired.clear();
            Frame(dt);
            ASSERT_EQ(fired, plain.Frame(dt)) << "frame " << frame << " of " << dt << " s";
        }
}

// A timer added by a callback counts the frame it was added in, also when it is due in it; one
// added after a timer that fails counts neither that frame nor do those after the failing one.
TEST_F(TimerManagerTest, TimersAddedInAWalkCountItsFrameAndAFailureLeavesTheRestUncounted) {
    constexpr float Dt = 1.0f / 60;
    std::vector<std::string> events;
    timers().Once(Dt, [&] {
        events.push_back("first");
        timers().Once(Dt, [&] { events.push_back("added, due at once"); });
        timers().Once(2 * Dt, [&] { events.push_back("added, due next"); });
    });
    Frame(Dt);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "added, due at once"}));
    Frame(Dt);
    EXPECT_EQ(events.back(), "added, due next");

    TimerManager::ResetInstance();
    events.clear();
    int runs = 0;
    timers().AddTimer(Dt, [&] {
        if (++runs == 2) throw std::runtime_error("boom");
    });
    timers().Once(2 * Dt, [&] { events.push_back("after the failure"); });
    Frame(Dt);
    Time::BeginFrame(Dt);
    EXPECT_THROW(timers().Update(), std::runtime_error);  // the later timer misses this frame
    EXPECT_TRUE(events.empty());
    Frame(Dt);
    EXPECT_EQ(events, (std::vector<std::string>{"after the failure"}));
}

// Enough timers for several blocks of the walk and a partial one, some removed and one stopped and
// started again through its pointer along the way: each frame fires what the plain sum fires, and
// the pointer reads the sum so far.
TEST_F(TimerManagerTest, ManyTimersWithRemovalsAndAStoppedOneFireAsThePlainSum) {
    constexpr int Total = 37;
    constexpr float Dt = 1.0f / 60;
    PlainTimers plain;
    std::vector<int> fired;
    for (int id = 1; id <= Total; ++id) {
        const float interval = static_cast<float>(id % 9) * 0.07f;
        timers().AddTimer(interval, [&fired, id] { fired.push_back(id); });
        plain.timers.push_back({id, interval});
    }
    constexpr int Stopped = 12;
    auto plainTimer = [&](int id) {
        return std::find_if(plain.timers.begin(), plain.timers.end(), [id](const auto& t) { return t.id == id; });
    };
    std::vector<PlainTimers::Timer> parked;
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 100)
            for (int id = 5; id <= Total; id += 5) {
                timers().RemoveTimer(id);
                plain.timers.erase(plainTimer(id));
            }
        if (frame == 150 || frame == 220) {
            TimerManager::Timer* timer = timers().GetTimer(Stopped);
            ASSERT_NE(timer, nullptr);
            if (frame == 150) {
                EXPECT_EQ(timer->last, plainTimer(Stopped)->last);
                timer->isActive = false;
                parked.push_back(*plainTimer(Stopped));
                plain.timers.erase(plainTimer(Stopped));
            } else {
                timer->isActive = true;
                plain.timers.insert(std::upper_bound(plain.timers.begin(), plain.timers.end(), Stopped,
                                                     [](int id, const auto& t) { return id < t.id; }),
                                    parked.back());
            }
        }
        fired.clear();
        Frame(Dt);
        ASSERT_EQ(fired, plain.Frame(Dt)) << "frame " << frame;
    }
}

// A callback that changes the interval of a timer the walk has not reached yet, or stops it through
// its pointer, has it fire or not in this very frame.
TEST_F(TimerManagerTest, AChangeByACallbackCountsForTimersTheWalkHasNotReached) {
    std::vector<int> fired;
    int later = 0, stopped = 0;
    timers().Once(0.0f, [&] {
        timers().UpdateTimer(later, 0.0f);
        timers().GetTimer(stopped)->isActive = false;
    });
    later = timers().AddTimer(10.0f, [&] { fired.push_back(later); });
    stopped = timers().AddTimer(0.0f, [&] { fired.push_back(stopped); });
    Frame(0.1f);
    EXPECT_EQ(fired, (std::vector<int>{later}));
}

// A callback in the middle of a block of due timers that asks for timers' pointers, sets an
// interval again or adds a timer makes the walk read on from the next slot: every other timer still
// counts the frame exactly once and fires as the plain sum does, and a pointer reads an earlier
// timer's sum with this frame and a later one's without.
TEST_F(TimerManagerTest, ChangesByACallbackInsideABlockCountTheRestOfTheFrameOnce) {
    constexpr float Dt = 1.0f / 60;
    constexpr int Total = 20;
    constexpr int Earlier = 2;
    constexpr int Changer = 3;
    constexpr int Read = 6;
    constexpr int Reset = 10;
    PlainTimers plain;
    std::vector<int> fired;
    int frame = 0;
    float readLast = -1, earlierLast = -1;
    for (int id = 1; id <= Total; ++id) {
        const float interval = id == Changer ? 0.0f : static_cast<float>(id % 7 + 1) * Dt;
        timers().AddTimer(interval, [&, id] {
            fired.push_back(id);
            if (id != Changer) return;
            switch (frame % 3) {
                case 0:
                    readLast = timers().GetTimer(Read)->last;
                    earlierLast = timers().GetTimer(Earlier)->last;
                    break;
                case 1:
                    timers().UpdateTimer(Reset, static_cast<float>(Reset % 7 + 1) * Dt);
                    break;
                default:
                    timers().Once(100.0f, [] {});
            }
        });
        plain.timers.push_back({id, interval});
    }
    for (; frame < 120; ++frame) {
        const float lastBefore = plain.timers[Read - 1].last;
        fired.clear();
        readLast = earlierLast = -1;
        Frame(Dt);
        ASSERT_EQ(fired, plain.Frame(Dt)) << "frame " << frame;
        if (frame % 3 == 0) {
            EXPECT_EQ(readLast, lastBefore) << "frame " << frame;
            EXPECT_EQ(earlierLast, plain.timers[Earlier - 1].last) << "frame " << frame;
        }
    }
}

// A callback that fails after others of its block fired: those keep this frame's count (the ones
// that fired start from zero), the ones after it keep their sums for the next frame, and from then
// on every timer fires as the plain sum does.
TEST_F(TimerManagerTest, AFailureInsideABlockKeepsTheCountOfTheTimersThatFiredBeforeIt) {
    constexpr float Dt = 1.0f / 60;
    PlainTimers plain;
    std::vector<int> fired;
    bool fail = false;
    const std::vector<float> intervals{2 * Dt, Dt, 0.0f, 2 * Dt, 3 * Dt};
    constexpr int Failing = 3;
    for (int id = 1; id <= static_cast<int>(intervals.size()); ++id) {
        const float interval = intervals[static_cast<size_t>(id - 1)];
        timers().AddTimer(interval, [&, id] {
            fired.push_back(id);
            if (id == Failing && std::exchange(fail, false)) throw std::runtime_error("boom");
        });
        plain.timers.push_back({id, interval});
    }
    for (int frame = 0; frame < 12; ++frame) {
        fired.clear();
        Time::BeginFrame(Dt);
        if (frame != 4) {
            timers().Update();
            ASSERT_EQ(fired, plain.Frame(Dt)) << "frame " << frame;
            continue;
        }
        fail = true;
        EXPECT_THROW(timers().Update(), std::runtime_error);
        // The plain sum as far as the failing timer; those after it miss the frame.
        std::vector<int> expected;
        for (auto& timer : plain.timers) {
            if (timer.id > Failing) break;
            timer.last += Dt;
            if (timer.last < timer.interval) continue;
            timer.last = 0;
            expected.push_back(timer.id);
        }
        ASSERT_EQ(fired, expected);
    }
}
