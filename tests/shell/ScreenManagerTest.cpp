/*
 * Follows screens through the UI manager, from first warm-up through show, hide and destroy. Small
 * probe screens write each lifecycle step to a shared journal, so a test can compare the exact
 * order of calls and see that a step did not happen. A first Show loads the screen over several
 * frames behind the loading overlay, mounts it, hands over its arguments and then opens it, while
 * later calls reuse the registered screen. Most tests await the returned task, and others step
 * frames by hand to look at the state in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "support/ShellFixture.h"
#include "shell/login/StoryUI.h"
#include "shell/ui/ScreenKinds.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/LoadingUI.h"

using game::UIManager;

namespace {
// What the probe screens did, in order.
std::vector<std::string> journal;

// Has no content, as only its identity matters: the injector must put its one instance into the
// probe's field.
struct ProbeController : game::IInjectable {};

// A screen over the empty story template that writes its steps to the journal and loads its
// resources over three frames.
class ProbeUI : public game::BaseUI {
public:
    static inline const game::ComponentUIAttribute componentUI{"StoryUI", "Login", false};

    // Spreading the load over frames leaves a gap in which a second Show can arrive while the
    // first is still building the screen.
    platform::Task<void> LoadResources() override {
        for (int i = 0; i < 3; ++i) co_await platform::NextFrame();
    }
    void Init() override { Write("Init"); }
    // A Show without arguments passes a default Args, so it overwrites earlier data with an empty
    // title and a count of 0.
    struct Args {
        std::string title;
        int count = 0;
    };
    void SetData(const Args& args) {
        data = args;
        Write("SetData");
    }
    void OnShow() override { Write("OnShow"); }
    void OnHide() override { Write("OnHide"); }
    void OnDestroy() override {
        BaseUI::OnDestroy();
        Write("OnDestroy");
    }

    std::shared_ptr<ProbeController> controller;
    Args data;

protected:
    // Lets a derived probe mark its journal lines, so that a test can tell which class was really
    // made.
    virtual std::string Tag() const { return ""; }

private:
    void Write(const std::string& step) const { journal.push_back(Tag() + step); }
};

class OtherUI : public ProbeUI {
public:
    static inline const game::ComponentUIAttribute componentUI{"StoryUI", "Login", false};

protected:
    std::string Tag() const override { return "Other."; }
};

// Names a template that cannot be loaded, which makes its warm-up fail.
class BrokenUI : public ProbeUI {
public:
    static inline const game::ComponentUIAttribute componentUI{"Nowhere", "Login", false};
};

// A screen that asks for the fade transitions (no screen of the game does).
class FadingUI : public ProbeUI {
public:
    static inline const game::ComponentUIAttribute componentUI{"StoryUI", "Login", false};
    // Replaces the probe's Init and writes nothing, so the journal of a fading screen starts with
    // "OnShow".
    void Init() override { fadeEnabled = true; }
};

// Inherits the probe's attribute, which does not count: an attribute names exactly its class.
class UnmarkedUI : public ProbeUI {};

// Registers the field for injection. Without it controller would stay null.
GAME_INJECT_FIELDS(ProbeUI, {game::Inject(&ProbeUI::controller)});
}  // namespace

// A specialisation has to stand in a namespace that encloses game, so these four sit at global
// scope between the two unnamed namespaces. They also have to come before the first use of the
// manager with these classes. UnmarkedUI is left without one on purpose.
template <>
inline const game::ComponentUIAttribute* game::kComponentUI<ProbeUI> = &ProbeUI::componentUI;
template <>
inline const game::ComponentUIAttribute* game::kComponentUI<OtherUI> = &OtherUI::componentUI;
template <>
inline const game::ComponentUIAttribute* game::kComponentUI<BrokenUI> = &BrokenUI::componentUI;
template <>
inline const game::ComponentUIAttribute* game::kComponentUI<FadingUI> = &FadingUI::componentUI;

namespace {
class ScreenManagerTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The journal is global and would otherwise still hold the steps of the previous test.
        journal.clear();
    }
    UIManager& Manager() { return UIManager::Instance(); }
    bool OverlayShowing() { return Manager().IsShowing("LoadingUI"); }
};
}  // namespace

TEST_F(ScreenManagerTest, OverlappingShowsMakeOneInjectedScreenThatIsReadyForBoth) {
    auto first = Manager().Show<ProbeUI>({"", 1});
    // Asked for while the first call is still loading. Both calls must end with the same screen,
    // and the second adds only its own SetData, so the count ends at 2.
    auto second = Manager().Show<ProbeUI>({"", 2});
    auto screen = Await(second);

    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(first.Result(), screen);
    EXPECT_TRUE(screen->hadMount);  // the second caller never sees a screen still being built
    EXPECT_EQ(journal, (std::vector<std::string>{"Init", "SetData", "OnShow", "SetData"}));
    EXPECT_EQ(screen->data.count, 2);
    EXPECT_EQ(screen->controller, Injector().GetInstance<ProbeController>());
    EXPECT_EQ(screen->name(), "ProbeUI");
    EXPECT_EQ(screen->transform()->Parent(), Canvas());
    // A warm-up of a registered screen returns it as it is, and the journal stays at four entries.
    EXPECT_EQ(Await(Manager().WarmUp<ProbeUI>(false)), screen);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(ScreenManagerTest, AScreenShownByNameIsTheRealClassProvidedForItWhateverTheOrder) {
    using game::ScreenKinds;
    // The cast holds for both kinds, because OtherUI derives from ProbeUI.
    const auto hand = [](game::BaseUI& screen) { game::HandArgs(static_cast<ProbeUI&>(screen), {"named", 3}); };
    // The last member marks a kind as replaceable. Its factory makes OtherUI, whose journal lines
    // start with "Other.", so a wrong choice shows up at once.
    const ScreenKinds::Kind standIn{&ProbeUI::componentUI, [] { return std::make_shared<OtherUI>(); }, hand, true};
    const ScreenKinds::Kind real{&ProbeUI::componentUI, [] { return std::make_shared<ProbeUI>(); }, hand, false};
    // A stand-in first, then the real class; then a late stand-in that must not take over again.
    ScreenKinds::Provide("NamedProbeUI", standIn);
    ScreenKinds::Provide("NamedProbeUI", real);
    ScreenKinds::Provide("NamedProbeUI", standIn);

    auto screen = Await(Manager().Show("NamedProbeUI"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"Init", "SetData", "OnShow"}));  // not "Other."
    // The screen carries the name it was provided under, not the name of its class.
    EXPECT_EQ(screen->name(), "NamedProbeUI");
    EXPECT_TRUE(screen->isShowing());
    EXPECT_EQ(Await(Manager().WarmUp("NamedProbeUI", false)), screen);

    platform::LogCapture capture;
    // An unknown name gives a null screen and leaves no entry behind.
    EXPECT_EQ(Await(Manager().Show("NeverProvidedUI")), nullptr);
    EXPECT_FALSE(Manager().Exists("NeverProvidedUI"));
}

TEST_F(ScreenManagerTest, AWarmedUpScreenIsMountedAndHiddenWithItsRootActive) {
    // The screen is invisible through its alpha of 0 and lets clicks through, while its root
    // object stays active. Only Init has run, since there were no arguments to hand over and
    // nothing was shown.
    auto screen = Await(Manager().WarmUp<ProbeUI>(false));
    ASSERT_NE(screen->window, nullptr);
    ASSERT_NE(screen->opacityGroup, nullptr);
    EXPECT_FALSE(screen->isShowing());
    EXPECT_FALSE(screen->window->IsOn());
    EXPECT_EQ(screen->opacityGroup->alpha, 0);
    EXPECT_FALSE(screen->opacityGroup->blocksRaycasts);
    EXPECT_TRUE(screen->transform()->ActiveSelf());
    EXPECT_EQ(journal, std::vector<std::string>{"Init"});
    EXPECT_FALSE(OverlayShowing());
}

TEST_F(ScreenManagerTest, ShowHandsOverTheArgumentsFirstAndAShowingScreenOnlyTakesNewData) {
    auto screen = Await(Manager().Show<ProbeUI>({std::string("title"), 7}));
    EXPECT_EQ(journal, (std::vector<std::string>{"Init", "SetData", "OnShow"}));
    EXPECT_EQ(screen->data.title, "title");
    EXPECT_EQ(screen->data.count, 7);
    EXPECT_TRUE(screen->isShowing());
    EXPECT_EQ(screen->opacityGroup->alpha, 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Pop"});

    // On a showing screen this is a change of data only: no second OnShow and no second sound.
    Await(Manager().Show<ProbeUI>());
    EXPECT_EQ(journal.back(), "SetData");
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(screen->data.title, "");  // no arguments are default ones
    EXPECT_EQ(screen->data.count, 0);
    EXPECT_EQ(Sounds().size(), 1u);
}

TEST_F(ScreenManagerTest, HideByClassNameHidesOnlyAShowingRegisteredScreen) {
    Manager().Hide<ProbeUI>();  // never warmed up: nothing is made
    EXPECT_FALSE(Manager().Exists("ProbeUI"));

    auto screen = Await(Manager().Show<ProbeUI>());
    Manager().Hide<ProbeUI>();
    EXPECT_FALSE(screen->isShowing());
    EXPECT_EQ(journal.back(), "OnHide");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Pop", "Close"}));

    // Both ways of closing a hidden screen do nothing, so OnHide and the closing sound are not
    // repeated.
    Manager().Hide("ProbeUI");
    screen->CloseSelf();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnHide"), 1);
    EXPECT_EQ(Sounds().size(), 2u);
}

TEST_F(ScreenManagerTest, TheOverlayIsOnTheTopCanvasAndTheLastShownScreenIsDrawnOnTop) {
    auto probe = Await(Manager().Show<ProbeUI>());
    auto other = Await(Manager().Show<OtherUI>());
    auto overlay = game::LoadingUI::Current();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->transform()->Parent(), TopCanvas());
    // Children are listed in drawing order, so the last name is the screen on top.
    EXPECT_EQ(ChildNames(Canvas()), (std::vector<std::string>{"ProbeUI", "OtherUI"}));

    Manager().Hide<OtherUI>();
    // Hiding moves the screen to the back, behind the one that is still showing.
    EXPECT_EQ(ChildNames(Canvas()), (std::vector<std::string>{"OtherUI", "ProbeUI"}));
    Await(Manager().Show<OtherUI>());
    EXPECT_EQ(ChildNames(Canvas()), (std::vector<std::string>{"ProbeUI", "OtherUI"}));
    Await(Manager().Show<ProbeUI>());  // already showing: it stays where it is
    EXPECT_EQ(ChildNames(Canvas()), (std::vector<std::string>{"ProbeUI", "OtherUI"}));
}

TEST_F(ScreenManagerTest, AFirstShowWaitsBehindTheOverlayUntilTheScreenIsMounted) {
    auto show = Manager().Show<ProbeUI>();
    // Three frames are too few for the whole warm-up, so the task is still open and the overlay
    // can be seen.
    Step(3);
    EXPECT_FALSE(show.IsDone());
    EXPECT_TRUE(OverlayShowing());
    Await(show);
    EXPECT_FALSE(OverlayShowing());  // closed at once, long before its two seconds

    // The overlay itself and the story screen never warm up behind the overlay.
    game::UIManager::ResetInstance();
    // The new manager has no overlay left from the first half, so Exists tells whether this Show
    // made one.
    Await(Manager().Show<game::StoryUI>());
    EXPECT_FALSE(Manager().Exists("LoadingUI"));
}

TEST_F(ScreenManagerTest, AFailedWarmUpRegistersNothingAndClosesItsOverlay) {
    auto show = Manager().Show<BrokenUI>();
    for (int i = 0; i < 50 && !show.IsDone(); ++i) Step();
    ASSERT_TRUE(show.IsFaulted());
    // The fault is kept in the task and thrown when the result is read.
    EXPECT_THROW(show.Result(), std::runtime_error);
    EXPECT_FALSE(Manager().Exists("BrokenUI"));
    // The overlay stays registered for the next use even though it is hidden. Only the failed
    // screen leaves no entry.
    EXPECT_TRUE(Manager().Exists("LoadingUI"));
    EXPECT_FALSE(OverlayShowing());
}

TEST_F(ScreenManagerTest, AClassWithoutItsOwnAttributeYieldsNoScreen) {
    platform::LogCapture log;
    // A missing attribute ends in a null screen and a logged error, not in a fault. It is noticed
    // before the overlay is brought up, so LoadingUI is not made either.
    EXPECT_EQ(Await(Manager().Show<UnmarkedUI>()), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ComponentUIAttribute not found"));
    EXPECT_FALSE(Manager().Exists("UnmarkedUI"));
    EXPECT_FALSE(Manager().Exists("LoadingUI"));
}

TEST_F(ScreenManagerTest, DestroyForgetsTheScreenWithoutHidingItAndALaterShowMakesAFreshOne) {
    auto screen = Await(Manager().Show<ProbeUI>());
    Manager().Destory("ProbeUI");
    EXPECT_EQ(journal.back(), "OnDestroy");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnHide"), 0);
    EXPECT_FALSE(Manager().Exists("ProbeUI"));
    // The registration and OnDestroy are checked straight away, but the canvas only after a frame
    // has passed.
    Step();
    EXPECT_TRUE(ChildNames(Canvas()).empty());
    Manager().Destory("ProbeUI");  // unregistered: nothing

    auto fresh = Await(Manager().Show<ProbeUI>());
    EXPECT_NE(fresh, screen);
    // A second Init proves that the screen was built anew and not taken from a cache.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Init"), 2);
}

TEST_F(ScreenManagerTest, HideAllSparesFullScreenScreensUnlessTheyAreIncluded) {
    auto probe = Await(Manager().Show<ProbeUI>());
    auto other = Await(Manager().Show<OtherUI>());
    // Marks only the probe as full screen, so the first HideAll has one screen to spare and one to
    // hide.
    probe->isFullScreen(true);
    Manager().HideAll(false);
    EXPECT_TRUE(probe->isShowing());
    EXPECT_FALSE(other->isShowing());
    Manager().HideAll(true);
    EXPECT_FALSE(probe->isShowing());
}

TEST_F(ScreenManagerTest, FadesGrowInAndShrinkOutAndTheScreenGoesInactiveOnlyAfterTheFadeOut) {
    auto screen = Await(Manager().WarmUp<FadingUI>(false));
    auto* root = screen->transform();
    EXPECT_TRUE(screen->useDefaultFade);
    // The warm-up leaves the root at scale 0, from which the fade-in grows.
    EXPECT_EQ(root->localScale.x, 0);

    screen->Show();
    EXPECT_TRUE(screen->isShowing());  // the toggle is on at once; the look follows
    // After 0.25 seconds the fade is still under way, and at 0.375 in total it has finished. The
    // fade-out below is measured at the same two points.
    Run(0.25f);
    EXPECT_GT(screen->opacityGroup->alpha, 0);
    EXPECT_LT(screen->opacityGroup->alpha, 1);
    Run(0.125f);
    EXPECT_EQ(screen->opacityGroup->alpha, 1);
    EXPECT_EQ(root->localScale.x, 1);
    EXPECT_TRUE(screen->opacityGroup->blocksRaycasts);

    screen->Hide();
    // Just as with Show, the state changes at once and the look follows, so isShowing cannot tell
    // whether the fade has ended.
    EXPECT_FALSE(screen->isShowing());
    Run(0.25f);
    EXPECT_GT(root->localScale.x, 0);
    Run(0.125f);
    EXPECT_EQ(screen->opacityGroup->alpha, 0);
    EXPECT_EQ(root->localScale.x, 0);
    EXPECT_FALSE(screen->opacityGroup->blocksRaycasts);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnShow", "OnHide"}));
}
