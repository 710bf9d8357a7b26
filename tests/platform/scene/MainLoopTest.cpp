/*
 * Runs small scenes frame by frame through MainLoop::Step and compares the order of hook calls
 * with an expected list. The components defined here append "tag:Hook" to the shared g_events,
 * which a test clears when it wants to look at a single frame. Doer changes the scene from inside
 * an update, which is how the tests reach the cases where the lists being walked change under the
 * walk. The later tests check handles, lookups, scene loading, the active flag, frame systems and
 * the order of teardown. The world is global, so the fixture resets it before and after each test.
 */
#include "platform/scene/MainLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneState.h"

using namespace platform;

namespace {
// Outlives the tests: hooks that run while a world is torn down still append here.
std::vector<std::string> g_events;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    void Awake() override { g_events.push_back(tag + ":Awake"); }
    void OnEnable() override { g_events.push_back(tag + ":OnEnable"); }
    void Start() override { g_events.push_back(tag + ":Start"); }
    void Update() override { g_events.push_back(tag + ":Update"); }
    void LateUpdate() override { g_events.push_back(tag + ":LateUpdate"); }
    void OnDisable() override { g_events.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { g_events.push_back(tag + ":OnDestroy"); }
};

// Stands in for a faulty component; the frame has to log its message and carry on with the others.
struct Thrower : Component {
    void Update() override { throw std::runtime_error("broken step"); }
};

class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
        // Cleared after the reset, because destroying leftover objects can itself record events.
        g_events.clear();
    }
    void TearDown() override { MainLoop::ResetWorld(); }
};
}  // namespace

TEST_F(MainLoopTest, HooksRunInLifecycleOrder) {
    auto* object = SceneObject::Create("o");
    object->AddComponent<Recorder>();
    MainLoop::Step(0.016f);
    object->SetActive(false);
    // A frame while inactive: the expected list has nothing between OnDisable and OnDestroy.
    MainLoop::Step(0.016f);
    SceneObject::Destroy(object);
    EXPECT_FALSE(object->IsDestroyed());  // deferred to the end of the frame
    MainLoop::Step(0.016f);
    // OnDisable appears once, from SetActive(false); destroying an object that is already inactive
    // does not repeat it.
    EXPECT_EQ(g_events, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate",
                                                  "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(MainLoopTest, FrameGoesOnAfterAFailingComponent) {
    LogCapture log;
    // Added before the good one, so the exception comes while the good component's update is still
    // ahead.
    SceneObject::Create("bad")->AddComponent<Thrower>();
    SceneObject::Create("good")->AddComponent<Recorder>("g");
    MainLoop::Step(0.016f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken step"));
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "g:Update"), g_events.end());
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "g:LateUpdate"), g_events.end());
}

// A component that runs a deed from its Update, once.
struct Doer : Component {
    std::function<void()> deed;
    explicit Doer(std::function<void()> d) : deed(std::move(d)) {}
    void Update() override {
        g_events.push_back("doer:Update");
        // The deed is moved out before it runs. That makes it run once, and it keeps the function
        // alive in a local even when the deed destroys this very component, as one test does. An
        // empty deed is skipped, so a Doer may be made with nullptr and given its deed later.
        if (auto d = std::exchange(deed, nullptr)) d();
    }
};

// Updates ahead of plain Recorders and Doers, whenever it was added.
struct Early : Recorder {
    using Recorder::Recorder;
    int ExecutionOrder() const override { return -10; }
};

struct Late : Recorder {
    using Recorder::Recorder;
    int ExecutionOrder() const override { return 10; }
};

// Has no Update of its own; placed among the others, it shows that such a component does not
// disturb their order.
struct Quiet : Component {
    void Start() override { g_events.push_back("quiet:Start"); }
};

// The colon is part of the match, so "a:Update" is kept and "a:LateUpdate" is not.
std::vector<std::string> UpdatesOf(const std::vector<std::string>& events) {
    std::vector<std::string> updates;
    for (auto& e : events)
        if (e.ends_with(":Update")) updates.push_back(e);
    return updates;
}

TEST_F(MainLoopTest, UpdatesRunInExecutionOrderThenInTheOrderAdded) {
    auto* object = SceneObject::Create("o");
    object->AddComponent<Late>("late");
    object->AddComponent<Recorder>("a");
    object->AddComponent<Quiet>();
    object->AddComponent<Early>("early");
    object->AddComponent<Recorder>("b");
    // The first frame also runs the Start hooks; the second shows that the order holds without
    // them.
    for (int frame = 0; frame < 2; ++frame) {
        g_events.clear();
        MainLoop::Step(0.016f);
        EXPECT_EQ(UpdatesOf(g_events), (std::vector<std::string>{"early:Update", "a:Update", "b:Update", "late:Update"}));
    }
    // Added last, yet it goes in behind "early", which has the same order of -10, and ahead of
    // "a".
    object->AddComponent<Early>("early2");
    g_events.clear();
    MainLoop::Step(0.016f);
    EXPECT_EQ(UpdatesOf(g_events),
              (std::vector<std::string>{"early:Update", "early2:Update", "a:Update", "b:Update", "late:Update"}));
}

TEST_F(MainLoopTest, AComponentAddedDuringUpdateStartsAndUpdatesNextFrameButLateUpdatesInThisOne) {
    auto* object = SceneObject::Create("o");
    // The new component sorts ahead of the running Doer, so its place in the walk has already
    // passed when it is added.
    object->AddComponent<Doer>([object] { object->AddComponent<Early>("new"); });
    MainLoop::Step(0.016f);
    // LateUpdate comes here before Start has ever run, so a LateUpdate must not count on what
    // Start sets up.
    EXPECT_EQ(g_events, (std::vector<std::string>{"doer:Update", "new:Awake", "new:OnEnable", "new:LateUpdate"}));
    g_events.clear();
    MainLoop::Step(0.016f);
    // The deed was used up in the first frame, so no second component appears.
    EXPECT_EQ(g_events, (std::vector<std::string>{"new:Start", "new:Update", "doer:Update", "new:LateUpdate"}));
}

TEST_F(MainLoopTest, AComponentDestroyedOrDeactivatedDuringUpdateIsNotVisitedAfter) {
    auto* doomed = SceneObject::Create("doomed");
    auto* sleeper = SceneObject::Create("sleeper");
    auto* self = SceneObject::Create("self");
    // The order of updates follows the adding of components, not the creation of objects. This
    // Doer is added first and so runs before doomed, sleeper, self and last, although its object
    // is created after three of them.
    SceneObject::Create("first")->AddComponent<Doer>([doomed, sleeper] {
        SceneObject::DestroyImmediate(doomed);
        sleeper->SetActive(false);
    });
    doomed->AddComponent<Recorder>("doomed");
    sleeper->AddComponent<Recorder>("sleeper");
    // Destroys its own object in the middle of its Update; the walk must still reach "last".
    self->AddComponent<Doer>([self] { SceneObject::DestroyImmediate(self); });
    SceneObject::Create("last")->AddComponent<Recorder>("last");
    MainLoop::Step(0.016f);
    // The two Doer entries are those of "first" and "self"; doomed and sleeper were removed from
    // the walk before their turn.
    EXPECT_EQ(UpdatesOf(g_events), (std::vector<std::string>{"doer:Update", "doer:Update", "last:Update"}));
    sleeper->SetActive(true);
    g_events.clear();
    MainLoop::Step(0.016f);
    EXPECT_EQ(UpdatesOf(g_events), (std::vector<std::string>{"doer:Update", "sleeper:Update", "last:Update"}));
}

// The walks set an inactive component aside and take it back in its own place once it is active
// again: one woken by a component updating before it updates in that frame, one behind it from the
// next, and either goes back among the others in the order it was added; a component destroyed
// while set aside is let go.
TEST_F(MainLoopTest, AComponentActiveAgainUpdatesInItsOwnPlace) {
    auto* behind = SceneObject::Create("behind");
    behind->AddComponent<Recorder>("behind");
    // Sits in the middle on purpose: one component lies behind it in the walk and the rest ahead.
    auto* doer = SceneObject::Create("doer")->AddComponent<Doer>(nullptr);
    auto* ahead = SceneObject::Create("ahead");
    ahead->AddComponent<Recorder>("ahead");
    auto* gone = SceneObject::Create("gone");
    gone->AddComponent<Recorder>("gone");
    auto* disabled = SceneObject::Create("disabled")->AddComponent<Recorder>("disabled");
    auto updatesOfAFrame = [] {
        g_events.clear();
        MainLoop::Step(0.016f);
        return UpdatesOf(g_events);
    };
    const auto everyone =
        std::vector<std::string>{"behind:Update", "doer:Update", "ahead:Update", "gone:Update", "disabled:Update"};
    EXPECT_EQ(updatesOfAFrame(), everyone);
    // Both ways of going inactive are covered: three through their object, one through the
    // component's own switch.
    for (auto* object : {behind, ahead, gone}) object->SetActive(false);
    disabled->SetEnabled(false);
    // The first frame sets them aside, the second shows that they stay there.
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(updatesOfAFrame(), (std::vector<std::string>{"doer:Update"}));
    // Destroyed while set aside, so no later walk may bring it back.
    SceneObject::DestroyImmediate(gone);
    // Captures locals by reference, which holds because the deed runs in a Step made from this
    // test.
    doer->deed = [&] {
        for (auto* object : {behind, ahead}) object->SetActive(true);
        disabled->SetEnabled(true);
    };
    // The Doer is second in line. The turn of "behind" is over when it wakes, so it misses this
    // update, while "ahead" and "disabled" still get theirs.
    EXPECT_EQ(updatesOfAFrame(), (std::vector<std::string>{"doer:Update", "ahead:Update", "disabled:Update"}));
    // The LateUpdate walk begins after all the updates, so "behind" is awake in time for it.
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "behind:LateUpdate"), g_events.end());
    EXPECT_EQ(updatesOfAFrame(), (std::vector<std::string>{"behind:Update", "doer:Update", "ahead:Update", "disabled:Update"}));
    // Five were added and one destroyed. Any other size would mean that the dead one was kept or
    // that a returning one was listed twice.
    EXPECT_EQ(detail::Scene().updating.Size(), 4u);
}

TEST_F(MainLoopTest, WeakHandlesReadEmptyOnceDestroyed) {
    auto* object = SceneObject::Create("o");
    auto* child = SceneObject::Create("c", object);
    // Sits on the child, so its handle going empty shows that destroying the parent takes the
    // whole subtree along.
    auto* recorder = child->AddComponent<Recorder>();
    Weak<SceneObject> handle = object->Handle();
    Weak<Recorder> component(recorder);
    EXPECT_TRUE(handle);
    SceneObject::DestroyImmediate(object);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
}

TEST_F(MainLoopTest, FindsByChildPathAndByName) {
    auto* root = SceneObject::Create("Canvas");
    auto* panel = SceneObject::Create("Panel (1)", root);
    auto* button = SceneObject::Create("Btn Close", panel);
    EXPECT_EQ(root->Find("Panel (1)/Btn Close"), button);
    EXPECT_EQ(root->Find("Panel (1)/Missing"), nullptr);
    EXPECT_EQ(SceneObject::FindByName("Btn Close"), button);
    // Turns off the parent only. The button keeps its own flag but is no longer active in the
    // hierarchy, and FindByName passes over such objects.
    panel->SetActive(false);
    EXPECT_EQ(SceneObject::FindByName("Btn Close"), nullptr);
    EXPECT_FALSE(button->ActiveInHierarchy());
    EXPECT_TRUE(button->ActiveSelf());
    button->AddComponent<Recorder>("b");
    // The argument says whether inactive objects count; the button's component is found only with
    // true.
    EXPECT_TRUE(root->GetComponentsInChildren<Recorder>(false).empty());
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_NE(Layers::NameToLayer("Hidden"), Layers::NameToLayer("UI"));
}

TEST_F(MainLoopTest, SceneLoadKeepsOnlyObjectsMarkedToSurvive) {
    // The function builds the scene's objects; it runs when the load is carried out.
    SceneManager::Register("Next", [] { SceneObject::Create("built"); });
    auto* kept = SceneObject::Create("kept");
    kept->DontDestroyOnLoad();
    auto keptHandle = kept->Handle();
    // Keeps a weak handle instead of a pointer, since the load destroys this object.
    auto gone = SceneObject::Create("gone")->Handle();
    auto load = SceneManager::LoadSceneAsync("Next");
    EXPECT_FALSE(load.IsDone());
    // The load is only requested above; this frame carries it out.
    MainLoop::Step(0.016f);
    ASSERT_TRUE(load.IsDone());
    EXPECT_TRUE(keptHandle);
    EXPECT_FALSE(gone);
    EXPECT_NE(SceneObject::FindByName("built"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    // An unregistered name fails at once, without waiting for a frame.
    EXPECT_TRUE(SceneManager::LoadSceneAsync("Nowhere").IsFaulted());
}

// The flag the loop reads for "active and enabled" follows every change that decides it: an
// ancestor's own flag, a move under another parent, the component's enabling, destruction.
TEST_F(MainLoopTest, ActiveAndEnabledFollowsTheHierarchyThroughEveryChange) {
    auto* root = SceneObject::Create("root");
    auto* mid = SceneObject::Create("mid", root);
    auto* leaf = SceneObject::Create("leaf", mid);
    auto* off = SceneObject::Create("off");
    off->SetActive(false);
    auto* component = leaf->AddComponent<Recorder>();
    // Owning the leaf keeps its memory valid for chain() and the checks that follow the last step.
    const auto keptLeaf = leaf->shared_from_this();  // read after its destruction
    // Works out the expected answer afresh by walking up the parents, independent of the flag
    // under test. A destroyed leaf is inactive whatever its ancestors say.
    auto chain = [&] {
        bool active = !leaf->IsDestroyed();
        for (const SceneObject* o = leaf; o; o = o->Parent()) active = active && o->ActiveSelf();
        return active;
    };
    // The steps build on each other and must stay in this order. For example, "root on, leaf still
    // off" gives inactive only because the step before it turned the leaf off, and "leaf on" then
    // makes the whole chain active.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"root off", [&] { root->SetActive(false); }},
        {"leaf off under an inactive root", [&] { leaf->SetActive(false); }},
        {"root on, leaf still off", [&] { root->SetActive(true); }},
        {"leaf on", [&] { leaf->SetActive(true); }},
        {"mid moved under an inactive root", [&] { mid->SetParent(off); }},
        {"that root on", [&] { off->SetActive(true); }},
        {"component disabled", [&] { component->SetEnabled(false); }},
        {"mid off, component enabled", [&] {
             // Enabling the component under an inactive parent must not make it active. It becomes
             // so one step later, when the leaf leaves mid.
             mid->SetActive(false);
             component->SetEnabled(true);
         }},
        {"leaf made a root", [&] { leaf->SetParent(nullptr); }},
        {"leaf back under inactive mid", [&] { leaf->SetParent(mid); }},
        {"mid on", [&] { mid->SetActive(true); }},
        {"leaf destroyed", [&] { SceneObject::DestroyImmediate(leaf); }},
    };
    EXPECT_TRUE(component->IsActiveAndEnabled());
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_EQ(leaf->ActiveInHierarchy(), chain()) << name;
        // The chain alone is not enough: after "component disabled" the object is active and the
        // component is not.
        EXPECT_EQ(component->IsActiveAndEnabled(), chain() && component->enabled() && !component->IsDestroyed())
            << name;
    }
}

// Systems run by order; one added while they run (here many, ahead of the one running, so the
// list grows under the walk) waits for the next frame. ResetWorld drops them with the world.
TEST_F(MainLoopTest, FrameSystemsAddedWhileTheSystemsRunWaitForTheNextFrame) {
    bool added = false;
    MainLoop::AddSystem({7, [&added](float, float) {
                             g_events.push_back("seven");
                             // Adds the twenty systems in the first frame only; without this, each
                             // frame would add twenty more.
                             if (std::exchange(added, true)) return;
                             for (int i = 0; i < 20; ++i)
                                 MainLoop::AddSystem({1, [i](float, float) {
                                                          // One of the twenty records, which is enough to show
                                                          // when they first run and keeps the expected list
                                                          // short.
                                                          if (i == 0) g_events.push_back("one");
                                                      }});
                         }});
    MainLoop::AddSystem({3, [](float, float) { g_events.push_back("three"); }});
    MainLoop::Step(0.016f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"three", "seven"}));
    MainLoop::Step(0.016f);
    // The list was not cleared, so it holds both frames: "three", "seven" from the first, then all
    // three, with order 1 in front.
    EXPECT_EQ(g_events, (std::vector<std::string>{"three", "seven", "one", "three", "seven"}));

    // Also drops the system that refers to the local flag before that flag goes out of scope.
    MainLoop::ResetWorld();
    g_events.clear();
    MainLoop::Step(0.016f);
    EXPECT_TRUE(g_events.empty());
}

// The scene's objects go first, while the world's state and the services made after them, which
// their OnDestroy may use, are still there; a reset of every service destroys them too.
TEST_F(MainLoopTest, ResettingServicesDestroysTheSceneBeforeWhatItsObjectsUse) {
    // Types local to this test, so no other code can have put an entry for them in the registry.
    struct WorldMark {};
    struct ServiceMark {};
    struct LooksAroundOnDestroy : Component {
        void OnDestroy() override {
            // Find only looks. FindOrMake would create a missing entry here and hide that it was
            // already gone.
            g_events.push_back(std::string("world ") + (ServiceRegistry::Find<WorldMark>() ? "there" : "gone"));
            g_events.push_back(std::string("service ") + (ServiceRegistry::Find<ServiceMark>() ? "there" : "gone"));
        }
    };
    // Made before both marks, so a teardown that simply went from newest to oldest would remove
    // them before this object's OnDestroy could see them.
    SceneObject::Create("o")->AddComponent<LooksAroundOnDestroy>();
    WorldState<WorldMark>();
    ServiceRegistry::FindOrMake<ServiceMark>();
    ResetServices();
    EXPECT_EQ(g_events, (std::vector<std::string>{"world there", "service there"}));
    EXPECT_TRUE(SceneObject::Roots().empty());
    // The world's state goes as well, only later than the objects.
    EXPECT_EQ(ServiceRegistry::Find<WorldMark>(), nullptr);
}
