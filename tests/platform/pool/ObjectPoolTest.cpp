/*
 * Checks the life of pooled scene objects: spawning from a template, returning to the pool, reuse,
 * placement, delayed despawn and survival across a scene load. A probe component on the template's
 * root and child writes each callback to a shared list, which shows the order in which the pool
 * calls them. Pool and world are both global, so the fixture resets them around every test. A last
 * test covers the separate RecordPool.
 */
#include "platform/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/pool/PoolHandler.h"
#include "platform/pool/RecordPool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

using namespace platform;

namespace {
// Shared by all probes, and cleared wherever a test wants only the callbacks of its next step.
std::vector<std::string> g_hooks;

struct PooledProbe : Component, PoolHandler {
    // Never reset, so its value shows whether an instance was reused or built again.
    int uses = 0;
    void Awake() override { g_hooks.push_back(gameObject()->Name() + ":Awake"); }
    void OnEnable() override { g_hooks.push_back(gameObject()->Name() + ":OnEnable"); }
    void OnDisable() override { g_hooks.push_back(gameObject()->Name() + ":OnDisable"); }
    void OnSpawned() override {
        ++uses;
        g_hooks.push_back(gameObject()->Name() + ":OnSpawned");
    }
    void OnDespawned() override { g_hooks.push_back(gameObject()->Name() + ":OnDespawned"); }
};
// The text has to match the "kind" in the template's JSON, or the probe could not be created from
// it.
PLATFORM_COMPONENT_KIND(PooledProbe, "PooledProbe");

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
        ObjectPool::Reset();
        // Cleared last, because the resets above may themselves run hooks on leftover objects.
        g_hooks.clear();
        prefab = Template::Parse(R"({"name": "Fx", "transform": {"position": [1, 2, 3]},
            "components": [{"kind": "PooledProbe"}],
            "children": [{"name": "Spark", "components": [{"kind": "PooledProbe"}]}]})",
                                 "Fx.prefab", "Fx");
    }
    void TearDown() override {
        MainLoop::ResetWorld();
        ObjectPool::Reset();
    }
    std::shared_ptr<Template> prefab;
};
}  // namespace

TEST_F(ObjectPoolTest, HooksRunInOrderAndAReusedInstanceKeepsItsState) {
    SceneObject* first = ObjectPool::Spawn(prefab);
    // A new instance is first built active, then switched off, and only then enabled for use. That
    // is why OnEnable appears twice per object, while OnSpawned comes once, after the whole tree
    // is enabled.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Fx:Awake", "Fx:OnEnable", "Spark:Awake", "Spark:OnEnable",
                                                 "Fx:OnDisable", "Spark:OnDisable", "Fx:OnEnable", "Spark:OnEnable",
                                                 "Fx:OnSpawned", "Spark:OnSpawned"}));
    g_hooks.clear();
    ObjectPool::Despawn(first);
    // OnDespawned runs before the objects are disabled, so handlers still find them active.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Fx:OnDespawned", "Spark:OnDespawned", "Fx:OnDisable",
                                                 "Spark:OnDisable"}));
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->Parent(), ObjectPool::Root());
    // A second despawn must not add a second idle entry, or two later spawns would receive the
    // same object.
    ObjectPool::Despawn(first);  // already idle
    EXPECT_EQ(ObjectPool::IdleCount(prefab), 1u);

    g_hooks.clear();
    SceneObject* again = ObjectPool::Spawn(prefab);
    EXPECT_EQ(again, first);
    // No Awake here: reuse only enables the instance and announces the spawn.
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Fx:OnEnable", "Spark:OnEnable", "Fx:OnSpawned", "Spark:OnSpawned"}));
    EXPECT_EQ(again->GetComponent<PooledProbe>()->uses, 2);
    EXPECT_NE(ObjectPool::Spawn(prefab), first);  // the one instance is in use
}

TEST_F(ObjectPoolTest, SpawnsPlaceTheInstanceAsAsked) {
    // With an offset of 10 and a scale of 2, local and world positions differ, so a mix-up between
    // them shows.
    SceneObject* seat = SceneObject::Create("Seat");
    seat->localPosition = {10, 0, 0};
    seat->localScale = {2, 2, 2};
    struct Case {
        const char* name;
        SceneObject* instance;
        // World = seat position + 2 * local. The template's (1, 2, 3) lands at (12, 4, 6); asking
        // for world x 14 gives local (14 - 10) / 2 = 2; keeping the template pose in the world
        // gives local x (1 - 10) / 2 = -4.5.
        Vector3 local, world;
    } cases[] = {
        {"template pose under the parent", ObjectPool::Spawn(prefab, seat), {1, 2, 3}, {12, 4, 6}},
        {"world pose under the parent", ObjectPool::Spawn(prefab, Vector3{14, 0, 0}, Vector3{}, seat), {2, 0, 0},
         {14, 0, 0}},
        {"template pose kept as world pose", ObjectPool::Spawn(prefab, seat, true), {-4.5f, 1, 1.5f}, {1, 2, 3}},
        {"no parent: under the root", ObjectPool::Spawn(prefab), {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.instance, nullptr) << c.name;
        EXPECT_EQ(c.instance->localPosition, c.local) << c.name;
        EXPECT_EQ(c.instance->Position(), c.world) << c.name;
        EXPECT_TRUE(c.instance->ActiveInHierarchy()) << c.name;
    }
    // Half the size under a parent of scale 2 keeps the world size at 1.
    EXPECT_EQ(cases[2].instance->localScale, (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(cases[3].instance->Parent(), ObjectPool::Root());
}

TEST_F(ObjectPoolTest, DelayedDespawnRunsOnRealTimeUnlessTheInstanceWasReused) {
    SceneObject* text = ObjectPool::Spawn(prefab);
    ObjectPool::Despawn(text, 0.5f);
    // Stops scaled time, so only real time can run the delay out: 31 steps of 1/64 fall just short
    // of 0.5 seconds, and the 32nd reaches it.
    Time::SetTimeScale(0);
    for (int i = 0; i < 31; ++i) MainLoop::Step(1.0f / 64);
    EXPECT_TRUE(ObjectPool::IsSpawned(text));
    MainLoop::Step(1.0f / 64);
    EXPECT_FALSE(ObjectPool::IsSpawned(text));

    SceneObject* reused = ObjectPool::Spawn(prefab);
    ObjectPool::Despawn(reused, 0.25f);
    // The immediate despawn ends the use that the delayed one was meant for. The old delay must
    // not take the object away from its next user, even though 32 steps run well past 0.25
    // seconds.
    ObjectPool::Despawn(reused);
    ASSERT_EQ(ObjectPool::Spawn(prefab), reused);  // spawned again before the delay ran out
    for (int i = 0; i < 32; ++i) MainLoop::Step(1.0f / 64);
    EXPECT_TRUE(ObjectPool::IsSpawned(reused));
}

TEST_F(ObjectPoolTest, IdleAndParentlessInstancesOutliveASceneLoad) {
    SceneManager::Register("Next", [] {});
    SceneObject* board = SceneObject::Create("Board");
    SceneObject* idle = ObjectPool::Spawn(prefab);
    SceneObject* loose = ObjectPool::Spawn(prefab);
    // Held weakly, because this instance is destroyed with its parent and a plain pointer would
    // dangle.
    Weak<SceneObject> onBoard = ObjectPool::Spawn(prefab, board)->Handle();
    ObjectPool::Despawn(idle);
    auto load = SceneManager::LoadSceneAsync("Next");
    ASSERT_TRUE(MainLoop::RunUntilDone(load));
    EXPECT_FALSE(idle->IsDestroyed());
    EXPECT_FALSE(loose->IsDestroyed());
    EXPECT_TRUE(ObjectPool::IsSpawned(loose));
    EXPECT_FALSE(onBoard);  // went with its parent
    // The idle instance is still in the pool after the load and is handed out first.
    EXPECT_EQ(ObjectPool::Spawn(prefab), idle);
    EXPECT_NE(ObjectPool::Spawn(prefab), nullptr);  // a fresh one for the lost instance
}

TEST_F(ObjectPoolTest, SpawnWithoutATemplateFailsAndSaysSo) {
    LogCapture log;
    EXPECT_EQ(ObjectPool::Spawn(nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Pool spawn without a template"));
    SceneObject* stranger = SceneObject::Create("Stranger");
    Weak<SceneObject> handle = stranger->Handle();
    ObjectPool::Despawn(stranger);  // not the pool's: destroyed instead
    // The handle is checked after a step, by which time the destruction has to be complete.
    MainLoop::Step(1.0f / 64);
    EXPECT_FALSE(handle);
}

TEST(RecordPoolTest, HandsBackTheLastReturnedRecordOrNothing) {
    RecordPool<std::string> pool;
    // An empty pool returns null and leaves it to the caller to create a record.
    EXPECT_EQ(pool.Request(), nullptr);
    auto a = std::make_shared<std::string>("a"), b = std::make_shared<std::string>("b");
    pool.Return(a);
    pool.Return(b);
    EXPECT_EQ(pool.Request(), b);
    EXPECT_EQ(pool.Request(), a);
    EXPECT_EQ(pool.Request(), nullptr);
}
