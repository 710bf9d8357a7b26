/*
 * Tests three widgets: a two-state switch, a bar with numbered markers and a text timer. The
 * switch and the bar are instantiated from their shipped templates and read through their
 * component tables, while the timer is a plain object ticked by the timer service. Animations
 * advance with Run, but timers need RunTimers, which also pumps the service after each frame. Most
 * checks sit on either side of an animation's end, to separate what changes at once from what
 * waits.
 */
#include <gtest/gtest.h>

#include "framework/core/TimerManager.h"
#include "platform/audio/AudioLog.h"
#include "platform/scene/SceneObject.h"
#include "shell/WidgetFixture.h"
#include "shell/widgets/CountSliderBar.h"
#include "shell/widgets/Switch.h"
#include "shell/widgets/TextTimer.h"

using game::CountSliderBar;
using game::Switch;
using game::TextTimer;

namespace {

class SwitchTest : public shelltest::WidgetTest {
protected:
    void SetUp() override {
        shelltest::WidgetTest::SetUp();
        widget = Make<Switch>("Prefabs/UI/Components/Switch");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer unchecked.
        ASSERT_NE(widget, nullptr);
        widget->OnValueChanged.Add([this](bool on) { raised.push_back(on); });
    }
    // True only when all four objects agree. In a mixed state both Shows(true) and Shows(false)
    // are false, so one is not the negation of the other.
    bool Shows(bool on) const {
        auto& c = *widget->comps;
        return c.Toggle_On->gameObject()->ActiveSelf() == on && c.HandleOn->gameObject()->ActiveSelf() == on &&
               c.Toggle_Off->gameObject()->ActiveSelf() != on && c.HandleOff->gameObject()->ActiveSelf() != on;
    }

    Switch* widget = nullptr;
    std::vector<bool> raised;
};

class CountSliderBarTest : public shelltest::WidgetTest {
protected:
    void SetUp() override {
        shelltest::WidgetTest::SetUp();
        bar = Make<CountSliderBar>("Prefabs/UI/Components/CountSliderBar");
        ASSERT_NE(bar, nullptr);
        // Supplied before any test calls Config, as the fixture loads the marker template itself.
        bar->CountTemplate = Await(game::AssetManager::Instance().GetTemplate(CountSliderBar::kCountTemplatePath));
    }
    // Gives marker numbers counted from 1. A hidden marker is left out even if its Active part is
    // still on, since hidden markers stay in the list.
    std::vector<int> Lit() const {
        std::vector<int> lit;
        for (size_t i = 0; i < bar->countCompsList.size(); ++i)
            if (bar->countCompsList[i]->transform->ActiveSelf() && bar->countCompsList[i]->Active->gameObject()->ActiveSelf())
                lit.push_back(static_cast<int>(i) + 1);
        return lit;
    }
    int Shown() const {
        int shown = 0;
        for (auto& marker : bar->countCompsList) shown += marker->transform->ActiveSelf();
        return shown;
    }
    float Fill() const { return bar->comps->SliderBar->value(); }

    CountSliderBar* bar = nullptr;
};

using TextTimerTest = shelltest::WidgetTest;

}  // namespace

TEST_F(SwitchTest, StartsInItsTemplateStateWithoutRaising) {
    EXPECT_TRUE(widget->IsOn());
    EXPECT_TRUE(Shows(true));
    EXPECT_TRUE(raised.empty());
}

// The value, the event and the sound come with the click; the look waits for the slide. The checks
// at 0.1 s and 0.225 s lie on either side of its end.
TEST_F(SwitchTest, AClickSlidesTheHandleAndSwapsTheLookAtTheEnd) {
    const platform::Vector3 offPos = widget->handleOffPos;
    Click(widget->comps->HandleOn);
    EXPECT_FALSE(widget->IsOn());  // at once
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_EQ(platform::AudioLog::Started(), std::vector<std::string>{"Click"});
    Run(0.1f);
    EXPECT_TRUE(Shows(true));  // still sliding
    // The off position lies to the left, so a larger x means the handle has not arrived.
    EXPECT_GT(widget->comps->HandleOn->gameObject()->localPosition.x, offPos.x);
    Run(0.125f);
    EXPECT_TRUE(Shows(false));
    EXPECT_EQ(widget->comps->HandleOff->gameObject()->localPosition, offPos);
}

TEST_F(SwitchTest, TwoQuickClicksEndInTheSecondStateAndRaiseTwice) {
    Click(widget->comps->HandleOn);
    Step(3);
    // Clicked three frames into the first slide. The second slide must replace it: if the first
    // one still finished, its end would swap the look to off.
    Click(widget->comps->HandleOn);  // the on handle still shows while it slides
    Run(0.5f);
    EXPECT_TRUE(widget->IsOn());
    EXPECT_TRUE(Shows(true));
    EXPECT_EQ(widget->comps->HandleOn->gameObject()->localPosition, widget->handleOnPos);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST_F(SwitchTest, SettingTheStateRaisesOnlyWhenAskedAndMovesOnlyOnAChange) {
    widget->IsOn(true);  // its own value: raised, nothing moves
    Run(0.25f);
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_EQ(widget->comps->HandleOn->gameObject()->localPosition, widget->handleOnPos);
    // Changes the state and the look without telling the listeners, so raised keeps just the
    // earlier entry. The click sound belongs to a real click and is absent here too.
    widget->SwitchOn(false, false);  // as the settings popup opens
    Run(0.25f);
    EXPECT_TRUE(Shows(false));
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(platform::AudioLog::Started().empty());
}

TEST_F(CountSliderBarTest, LightsTheFirstMarkersAtOnceAndFillsOverTheirShareOfTheDuration) {
    bar->Config(5);
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(bar->countCompsList[4]->Text_Count->text, "5");
    // The width follows the gaps between markers: five markers have four gaps, 4 * 147 = 588.
    EXPECT_FLOAT_EQ(bar->sliderRectTrans->sizeDelta.x, (50 + 97) * 4.0f);
    // The fill also counts gaps: marker 3 of 5 lies 2 / 4 = 0.5 along. It is still moving at 0.25
    // s and has arrived by 0.55 s.
    bar->ActiveCount(3);
    EXPECT_EQ(Lit(), (std::vector<int>{1, 2, 3}));
    Run(0.25f);
    EXPECT_GT(Fill(), 0);
    EXPECT_LT(Fill(), 0.5f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(CountSliderBarTest, CountsBeyondTheRangeAreHeldToIt) {
    struct Case {
        int amount, count;
        std::vector<int> lit;
        float fill;
    };
    const Case cases[] = {
        {5, 9, {1, 2, 3, 4, 5}, 1.0f},
        {5, 0, {}, 0.0f},
        {5, -1, {}, 0.0f},
        {1, 1, {1}, 1.0f},  // a single marker: lit means full, no division by zero
        {1, 0, {}, 0.0f},
    };
    // The same bar serves every case, so each Config must also clear what the case before it lit
    // and filled.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " markers, count " + std::to_string(c.count));
        bar->Config(c.amount);
        bar->ActiveCount(c.count);
        // Long enough for a fill over the whole bar.
        Run(1.1f);
        EXPECT_EQ(Lit(), c.lit);
        EXPECT_FLOAT_EQ(Fill(), c.fill);
        // The stored count is capped at the marker count but not raised to zero: 9 of 5 is kept as
        // 5, while -1 stays -1 although nothing lights.
        EXPECT_EQ(bar->CurrentActiveCount, std::min(c.count, c.amount));
    }
}

TEST_F(CountSliderBarTest, AShorterConfigHidesTheRestAndReusesThem) {
    bar->Config(5);
    // Everything is lit first, so the shorter Config has lights and a full bar to clear.
    bar->ActiveCount(5);
    bar->Config(3);
    // Markers are pooled: going from 5 to 3 hides two, and going back to 5 shows them again
    // without creating more.
    EXPECT_EQ(bar->countCompsList.size(), 5u);
    EXPECT_EQ(Shown(), 3);
    EXPECT_TRUE(Lit().empty());
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_FLOAT_EQ(bar->sliderRectTrans->sizeDelta.x, (50 + 97) * 2.0f);
    bar->Config(5);
    EXPECT_EQ(bar->countCompsList.size(), 5u);
    EXPECT_EQ(Shown(), 5);
}

TEST_F(CountSliderBarTest, TheNextMarkerLightsWhenItsFillEnds) {
    bar->ActiveWhichCount(1);  // not configured yet: nothing to light
    bar->ActiveNextCount();
    bar->Config(4);
    // The next marker is counted from this value, so zero makes marker 1 the first to light.
    bar->CurrentActiveCount = 0;
    bar->ActiveWhichCount(0);  // no marker before the first
    bar->ActiveNextCount();  // marker 1 at once (a fill of 0 s)
    bar->ActiveNextCount();  // marker 2: the bar goes to 1/4 in 0.25 s, then it lights
    // Even a fill of 0 s ends in a later frame, so nothing is lit straight after the calls. The
    // second call is made before the first has finished, and both still light in order.
    EXPECT_TRUE(Lit().empty());
    Run(0.125f);
    EXPECT_EQ(Lit(), std::vector<int>{1});
    Run(0.25f);
    EXPECT_EQ(Lit(), (std::vector<int>{1, 2}));
    // This path divides by the number of markers, (2 - 1) / 4, whereas ActiveCount divides by the
    // gaps between them.
    EXPECT_FLOAT_EQ(Fill(), 0.25f);
}

TEST_F(TextTimerTest, ACountDownShowsEachSecondAndCompletesOnce) {
    auto* label = platform::SceneObject::Create("Label", Canvas())->AddComponent<platform::Text>();
    struct Case {
        int start;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{3, {"00:00:02", "00:00:01", "00:00:00"}}, Case{0, {"00:00:-1"}}}) {
        SCOPED_TRACE(c.start);
        TextTimer timer(true);
        int completed = 0, updated = 0;
        EXPECT_GT(timer.StartTimer(label, c.start), 0);
        // The callbacks are set after StartTimer because a start that is given a label clears
        // them.
        timer.completedCallback = [&completed] { ++completed; };
        timer.updateCallback = [&updated] { ++updated; };
        std::vector<std::string> shown;
        for (int second = 0; second < 5; ++second) {
            // Clearing the label each second shows whether a tick wrote to it. Five seconds
            // outlast both countdowns, so a tick after completion would add an extra entry.
            label->text.clear();
            RunTimers(1.0f);
            if (!label->text.empty()) shown.push_back(label->text);
        }
        EXPECT_EQ(shown.size(), c.shown.size());
        // A start of 0 ticks once and completes; for that case only the number of ticks is
        // compared, not the text.
        if (c.start > 0) {
            EXPECT_EQ(shown, c.shown);
        }
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(updated, static_cast<int>(c.shown.size()));
        // The id returns to 0 when the countdown ends, which is how a finished timer is told from
        // a running one.
        EXPECT_EQ(timer.timer, 0);
    }
}

TEST_F(TextTimerTest, ACountUpRunsUntilStoppedAndARestartKeepsOrClearsTheCallbacks) {
    auto* label = platform::SceneObject::Create("Label", Canvas())->AddComponent<platform::Text>();
    TextTimer timer(false);
    // 3600 s is 01:00:00, and three ticks bring it to 01:00:03.
    const int id = timer.StartTimer(label, 3600);
    int completed = 0;
    timer.completedCallback = [&completed] { ++completed; };
    RunTimers(3.0f);
    EXPECT_EQ(label->text, "01:00:03");
    EXPECT_EQ(timer.StartTimer(10), id);  // the running timer keeps going with the new value
    RunTimers(1.0f);
    EXPECT_EQ(label->text, "00:00:11");
    EXPECT_TRUE(timer.completedCallback);
    timer.StartTimer(label, 5);  // a fresh start clears the callbacks
    EXPECT_FALSE(timer.completedCallback);
    timer.StopTimer();
    RunTimers(2.0f);
    // Neither the restart at 5 nor the stop writes to the label, so it keeps the text of the last
    // tick.
    EXPECT_EQ(label->text, "00:00:11");
    EXPECT_EQ(completed, 0);
}

TEST_F(TextTimerTest, AfterACountDownEndsARestartMakesANewTimer) {
    TextTimer timer(true);
    // A timer may run without a label. A countdown from 1 reaches 0 on its first tick and ends
    // there.
    const int first = timer.StartTimer(nullptr, 1);
    RunTimers(1.0f);
    EXPECT_EQ(timer.timer, 0);
    const int second = timer.StartTimer(2);
    EXPECT_GT(second, first);
    // The int64_t argument picks the timestamp overload. Its 0 means refused: the running timer
    // and its mode stay as they were.
    EXPECT_EQ(timer.StartTimer(int64_t{-1}), 0);  // a negative stamp changes nothing
    EXPECT_EQ(timer.timer, second);
    EXPECT_FALSE(timer.isTimestamp);
}

TEST_F(TextTimerTest, ATimerDestroyedByAnotherTimerInTheSameWalkDoesNotTick) {
    auto timer = std::make_unique<TextTimer>(true);
    // Added first so that it is walked first; both timers fall due in the same update after 1 s.
    game::TimerManager::Instance().AddTimer(1.0f, [&timer] { timer.reset(); });
    timer->StartTimer(nullptr, 5);
    RunTimers(1.0f);  // the first timer destroys the text timer before its own tick
    EXPECT_EQ(timer, nullptr);
    // Running on shows that the service no longer reaches the destroyed timer, neither in that
    // walk nor in later ones.
    RunTimers(2.0f);
}
