/*
 * Checks five unrelated helpers: text lookup with tokens and arguments, a resolution drop at low
 * frame rates, calls to an Android activity, copying of properties by name, and a component with
 * empty hooks. Much of their state is static or shared, so the tests clear it themselves, or a
 * value from one would show up in the next. Time moves only where a test starts a frame or steps
 * the main loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sandbox/dormant/AndroidBridge.h"
#include "sandbox/dormant/AutomaticResolution.h"
#include "sandbox/dormant/Localization.h"
#include "sandbox/dormant/TestUI.h"
#include "sandbox/dormant/TransExp.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/AndroidActivity.h"
#include "platform/input/Screen.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

using namespace game;
using platform::Screen;
using platform::Time;

TEST(Localization, TokensTranslationsAndNumberedArguments) {
    platform::LocalizationPackage::Reset();
    platform::LocalizationPackage::AddPhrase("English", "greet", "Hello [[player]], {0} of {1}, {0}!");
    platform::LocalizationPackage::AddPhrase("French", "greet", "Salut");
    platform::LocalizationPackage::AddObject("English", "flag", 7);
    Localization::SetToken("player", "Ann");
    // The last argument decides whether an unknown name may be created. With false the call leaves
    // no token, which is why the lookup below returns its default.
    Localization::SetToken("ghost", "x", false);  // no creation without permission
    EXPECT_EQ(Localization::GetToken("ghost", "none"), "none");
    // With false the stored phrase comes back as it is, its token mark and numbered places
    // untouched.
    EXPECT_EQ(Localization::GetTranslationText("greet", "?", false), "Hello [[player]], {0} of {1}, {0}!");
    // This overload fills in both kinds: the token gives Ann, and {0} is replaced at both of its
    // places, so 3 appears twice and 5 once.
    EXPECT_EQ(Localization::GetTranslationText("greet", std::vector<std::string>{"3", "5"}), "Hello Ann, 3 of 5, 3!");
    EXPECT_EQ(Localization::GetTranslationText("missing", "fallback", true), "fallback");
    // The list overload takes no fallback, so a missing phrase yields an empty string.
    EXPECT_EQ(Localization::GetTranslationText("missing", std::vector<std::string>{"1"}), "");
    EXPECT_EQ(Localization::GetTranslationObject<int>("flag"), 7);
    EXPECT_EQ(Localization::GetTranslationObject<int>("other", -1), -1);
    Localization::RemoveToken("player");
    EXPECT_EQ(Localization::GetToken("player"), "");
    // The same key now reads the French phrase; the English one remains in the package but is no
    // longer consulted for it.
    Localization::SetCurrentLanguage("French");
    EXPECT_EQ(Localization::CurrentLanguage(), "French");
    EXPECT_EQ(Localization::GetTranslationText("greet", "?", true), "Salut");
    platform::LocalizationPackage::Reset();
}

namespace {
class AutomaticResolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set again before each test because the tests change the size, by hand or through the
        // watcher.
        Screen::Current().width = 1440;
        Screen::Current().height = 2560;
    }
    void TearDown() override {
        // The watcher is a shared instance. Resetting the services keeps its flag, its callback
        // and its enabled state from reaching the next test.
        platform::ResetServices();
    }
    static void RunFrames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            // The frame must begin first, since FPSUpdate measures the time this call has just
            // advanced.
            Time::BeginFrame(dt);
            AutomaticResolution::Instance().FPSUpdate();
        }
    }
};
}  // namespace

TEST_F(AutomaticResolutionTest, EightSlowSamplesLowerTheResolutionOnce) {
    auto& watcher = AutomaticResolution::Instance();
    int called = 0;
    watcher.SetCallback([&] { ++called; });
    // These 30 frames would fill ten samples if they were counted, more than the eight that lower
    // the resolution.
    RunFrames(30, 0.05f);  // counting is off
    EXPECT_EQ(Screen::Current().resolutionChanges, 0);
    watcher.SetEnabled(true);
    platform::LogCapture log;
    // A sample spans three frames, so 21 frames stop one short of the limit, and the next three
    // complete the eighth. At 0.05 s a frame, the rate is 1 / 0.05 = 20.
    RunFrames(21, 0.05f);  // seven samples of 20 frames per second
    EXPECT_FALSE(watcher.FlagSet());
    EXPECT_NEAR(watcher.Fps(), 20, 0.01);
    RunFrames(3, 0.05f);
    EXPECT_TRUE(watcher.FlagSet());
    EXPECT_TRUE(log.Contains("SetResolution, w: 750 h: 1334"));
    EXPECT_EQ(Screen::Current().width, 750);
    EXPECT_EQ(Screen::Current().height, 1334);
    EXPECT_EQ(called, 1);
    // Another 50 slow frames would be enough for a second drop, but once the flag is set no
    // further change follows.
    RunFrames(50, 0.05f);
    EXPECT_EQ(Screen::Current().resolutionChanges, 1);
    watcher.SetEnabled(false);  // back to the recorded size
    EXPECT_EQ(Screen::Current().width, 1440);
    EXPECT_EQ(Screen::Current().height, 2560);
    // Enabling again applies the design size directly, without waiting for new slow samples.
    watcher.SetEnabled(true);  // the design size
    EXPECT_EQ(Screen::Current().width, 750);
}

TEST_F(AutomaticResolutionTest, FastFramesOrASmallScreenKeepTheResolution) {
    auto& watcher = AutomaticResolution::Instance();
    watcher.SetEnabled(true);
    RunFrames(120, 1.0f / 60);
    EXPECT_TRUE(watcher.IsStandFPS());
    EXPECT_EQ(Screen::Current().resolutionChanges, 0);
    // 720 is already narrower than the design width of 750. Although 60 frames per second now miss
    // the standard of 100, switching would enlarge the picture, so nothing changes.
    Screen::Current().width = 720;
    watcher.SetStandardFPS(100);
    RunFrames(120, 1.0f / 60);
    EXPECT_FALSE(watcher.IsStandFPS());
    EXPECT_FALSE(watcher.FlagSet());
    EXPECT_EQ(Screen::Current().resolutionChanges, 0);
}

TEST(AndroidBridge, CallsTheActivityAndRunsTheKeptCallbackOnItsAnswer) {
    auto& activity = platform::AndroidActivity::Current();
    activity.Clear();
    AndroidBridge::SetCallback(nullptr);
    // An answer without a callback has to pass quietly; reaching the next line is the whole check.
    AndroidBridge::ToGame("no callback yet");
    AndroidBridge::ToAndroid("vibrate");
    AndroidBridge::ToAndroid("share", std::vector<std::string>{"a", "b"});
    int answered = 0;
    // A single string is passed on as a list of one argument, and the callback is kept until the
    // activity answers through ToGame.
    AndroidBridge::ToAndroid("rate", "5", [&] { ++answered; });
    ASSERT_EQ(activity.Calls().size(), 3u);
    EXPECT_EQ(activity.Calls()[0].method, "vibrate");
    EXPECT_TRUE(activity.Calls()[0].args.empty());
    EXPECT_EQ(activity.Calls()[1].args, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(activity.Calls()[2].args, (std::vector<std::string>{"5"}));
    platform::LogCapture log;
    AndroidBridge::ToGame("rated");
    EXPECT_TRUE(log.Contains("rated"));
    EXPECT_EQ(answered, 1);
    // The kept callback refers to a local variable, so it has to be dropped before the test
    // returns.
    AndroidBridge::SetCallback(nullptr);
    activity.Clear();
}

namespace {
// A source needs getters alone. Name returns a reference here and a value in HeroOut, and the copy
// works across that difference.
struct HeroIn {
    std::string name = "Ann";
    int level = 4;
    const std::string& Name() const { return name; }
    int Level() const { return level; }
};
// The setters decide what is copied into this type: Level and Name have one, Power does not.
struct HeroOut {
    std::string name;
    int level = 0;
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    std::string Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Power() const { return level * 10; }  // read-only: not copied
};
struct Unrelated {
    int Mana() const { return 0; }
    void SetMana(int) {}
};
}  // namespace

// The tables list Name and Level in opposite orders, so a copy by position would fail. A property
// given without a setter counts as read-only.
GAME_PROPERTY_TABLE(HeroIn, {Property<HeroIn>("Name", &HeroIn::Name),
                             Property<HeroIn>("Level", &HeroIn::Level)})
GAME_PROPERTY_TABLE(HeroOut, {Property<HeroOut>("Level", &HeroOut::Level, &HeroOut::SetLevel),
                              Property<HeroOut>("Name", &HeroOut::Name, &HeroOut::SetName),
                              Property<HeroOut>("Power", &HeroOut::Power)})
GAME_PROPERTY_TABLE(Unrelated, {Property<Unrelated>("Mana", &Unrelated::Mana, &Unrelated::SetMana)})

TEST(TransExp, CopiesWritablePropertiesByNameAndFailsForAMissingSource) {
    HeroOut out = TransExp<HeroIn, HeroOut>::Trans(HeroIn{});
    EXPECT_EQ(out.name, "Ann");
    EXPECT_EQ(out.level, 4);
    // Mana is writable but has no counterpart in HeroIn, which raises the exception. The extra
    // parentheses keep the comma between the template arguments from splitting the macro's
    // argument.
    EXPECT_THROW((TransExp<HeroIn, Unrelated>::Trans(HeroIn{})), std::invalid_argument);
}

TEST(TestUI, RunsItsEmptyHooks) {
    platform::MainLoop::ResetWorld();
    platform::SceneObject::Create("test")->AddComponent<TestUI>();
    platform::LogCapture log;
    // One frame is enough to run the hooks, and the log is captured beforehand so that an error
    // raised in them would be counted.
    platform::MainLoop::Step(0.1f);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    platform::MainLoop::ResetWorld();
}
