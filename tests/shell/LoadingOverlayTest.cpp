/*
 * Checks the loading overlay in its two modes: a timed one that glides the bar by itself, and a
 * counting one that follows progress reports. The arguments of ShowLoading choose the mode, a
 * single duration for the first and a total with a second number for the other. Showing it again
 * reuses the same overlay and restarts its bar.
 */
#include <gtest/gtest.h>

#include "framework/assets/AssetManager.h"
#include "support/ShellFixture.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/LoadingUI.h"

using game::LoadingUI;

namespace {
class LoadingOverlayTest : public shelltest::ShellTest {
protected:
    std::shared_ptr<LoadingUI> Overlay() { return LoadingUI::Current(); }
    float Bar() { return Overlay()->comps->Slider_LoadingBar->value(); }
    std::string Counter() { return Overlay()->comps->Text_Load_Count->text; }
    std::string Percent() { return Overlay()->comps->Text_Load_Value->text; }
    // Reports go through the asset manager, not to the overlay, so the tests cover the link
    // between the two as well.
    void Report(int times) {
        for (int i = 0; i < times; ++i) game::AssetManager::Instance().Report(1);
    }
};
}  // namespace

TEST_F(LoadingOverlayTest, PretendModeGlidesTheBarTo95PercentInItsTimeAndIgnoresReports) {
    Await(LoadingUI::ShowLoading(2.0f));
    EXPECT_TRUE(Overlay()->isShowing());
    EXPECT_EQ(Counter(), "(0/1)");
    Run(1.0f);
    // Half the time gives more than half the bar, where an even pace to 0.95 would give 0.475, so
    // the glide is quicker at first.
    EXPECT_GT(Bar(), 0.5f);
    EXPECT_LT(Bar(), 0.95f);
    Report(3);
    Run(1.0f);
    EXPECT_FLOAT_EQ(Bar(), 0.95f);
    EXPECT_EQ(Percent(), "Loading...95.00%");
    EXPECT_EQ(Counter(), "(0/1)");
    EXPECT_EQ(Overlay()->count, 0);
}

TEST_F(LoadingOverlayTest, CountingModeNeverReachesTheEndThroughReports) {
    struct Case {
        int total;
        int reports;
        const char* counter;
        float bar;
    };
    // The last step of the total is never counted. With 28, report 27 puts the bar at 27/28, about
    // 0.964; three more would make 0.994, which is cut to 0.99. With a total of 1, the very first
    // report already falls under the 1 % rule.
    const Case cases[] = {
        {28, 27, "(27/28)", 27.0f / 28},
        {28, 30, "(27/28)", 0.99f},  // past the end each report adds 1 %, up to 99 %
        {1, 1, "(0/1)", 0.01f},
        {1, 120, "(0/1)", 0.99f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter + std::to_string(c.reports));
        Await(LoadingUI::ShowLoading(c.total, 0));
        EXPECT_FLOAT_EQ(Bar(), 0);
        Report(c.reports);
        // Lets the bar catch up with the reports before it is read.
        Run(0.25f);
        EXPECT_EQ(Counter(), c.counter);
        EXPECT_NEAR(Bar(), c.bar, 1e-5f);
        // The raw count keeps rising past the total, to 30 of 28, though the text stops at 27.
        EXPECT_EQ(Overlay()->count, c.reports);
    }
}

TEST_F(LoadingOverlayTest, ShowingAgainRestartsTheBarAndHideClosesSilentlyAndStopsTheSpinner) {
    Await(LoadingUI::ShowLoading(2.0f));
    Run(1.0f);
    auto overlay = Overlay();
    ASSERT_NE(overlay->rotateAnimation, nullptr);
    EXPECT_FALSE(overlay->rotateAnimation->IsPaused());
    Await(LoadingUI::ShowLoading(28, 0));
    // Still the same object, so the pointer taken before the second show remains good for the
    // checks below.
    EXPECT_EQ(Overlay(), overlay);
    EXPECT_FLOAT_EQ(Bar(), 0);
    EXPECT_EQ(Counter(), "(0/28)");

    LoadingUI::HideLoading();
    EXPECT_FALSE(overlay->isShowing());
    // The spinner is paused rather than dropped.
    EXPECT_TRUE(overlay->rotateAnimation->IsPaused());
    LoadingUI::HideLoading();  // already hidden: nothing
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(overlay->transform()->localPosition.z, -1500);
}
